// The import dialog's sources: broken files refused in the dialog, an installed font from
// fontconfig, a glyph that does not fit marked in the preview, and character maps.

#include "Texts.h"
#include "ImportDialogFixture.h"

#include "ImportPreviewView.h"
#include "CraftedFonts.h"

#include <QAbstractItemView>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>

namespace {

// At 12 pixels the J of DejaVu Sans reaches left of its origin, which makes it the one glyph
// refused at that size; A serves as the glyph that fits.
constexpr int CapitalJ = 'J' - FirstCode;
// The first slot is code 33, so 65 gives slot 32.
constexpr int CapitalA = 'A' - FirstCode;

// The notes in the order shown, so that a test can compare the whole list and so notice an extra
// note as well as a missing one.
QStringList notesOf(const FontImportDialog& dialog)
{
    QStringList notes;
    for (int i = 0; i < dialog.notesList()->count(); ++i)
        notes << dialog.notesList()->item(i)->text();
    return notes;
}

// The content is a function, so fonts are read and the large buffers built only when a case runs,
// after its check for the fonts. The %1 in problemStart is filled in by the test, since the file's
// path is not known earlier.
struct BrokenCase {
    const char* name;
    std::function<Bytes()> bytes;
    QString problemStart;
};

// Keeps a failure's output to the case's name; the function and the text would say nothing useful.
void PrintTo(const BrokenCase& broken, std::ostream* out)
{
    *out << broken.name;
}

class BrokenSource : public ImportDialogTest, public testing::WithParamInterface<BrokenCase> {};

// The two large cases are one byte past their limits, 16777217 and 35651585 zero bytes, and each
// must give its own message. For the two cut fonts the expected start ends after the file's name,
// so the reason's wording is left open there.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSource,
    testing::Values(
        BrokenCase{"Empty", [] { return Bytes{}; }, QStringLiteral("Шрифт не импортируется: %1: is not a font")},
        BrokenCase{"Text", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; },
                   QStringLiteral("Шрифт не импортируется: %1: is not a font")},
        BrokenCase{"CutPcfGz", [] { return firstBytes(fileBytes(debianfonts::Fixed9x15), 3000); },
                   QStringLiteral("Шрифт не импортируется: %1: ")},
        BrokenCase{"CutTrueType", [] { return firstBytes(fileBytes(debianfonts::DejaVuSans), 5000); },
                   QStringLiteral("Шрифт не импортируется: %1: ")},
        BrokenCase{"GameFontLargerThan16MiB", [] { return Bytes(16 * 1024 * 1024 + 1, 0); },
                   QStringLiteral("Шрифт не импортируется: %1: larger than 16 MiB")},
        // The text form of the largest font is about twice its size: the limit of every source.
        BrokenCase{"LargerThanTheLargestTextForm", [] { return Bytes(34 * 1024 * 1024 + 1, 0); },
                   QStringLiteral("Файл больше 34 МБ: %1")}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_P(BrokenSource, IsRefusedInTheDialogWithOkDisabled)
{
    // Two of the cases are cut from these fonts; the check is the same for every case.
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    // One name for every content, TrueType and plain text too, so the cases differ only in their
    // bytes.
    const QString path = pathOf(QStringLiteral("broken.pcf.gz"));
    writeWholeFile(path, GetParam().bytes());
    const QStringList logBefore = logLines();
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        chooseSourceFile(dialog, path.toStdString());
        // The file and the reason, in the label and in the notes.
        const QString problemStart = GetParam().problemStart.arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(dialog.problemLabel()->text().startsWith(problemStart)) << dialog.problemLabel()->text().toStdString();
        // An ASSERT, because the next line takes the first note and the list must not be empty
        // there.
        ASSERT_EQ(notesOf(dialog).size(), 1);
        EXPECT_TRUE(notesOf(dialog).front().startsWith(problemStart)) << notesOf(dialog).front().toStdString();
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // A refused source leaves the dialog's result at the open font, with nothing of the broken
        // file in it.
        EXPECT_EQ(dialog.result().Font, loaded);
        click(dialog.okButton());
        EXPECT_TRUE(dialog.isVisible()) << "a disabled OK accepts nothing";
        // Return is a second way to OK, through the dialog's default button, and has to be blocked
        // as the mouse is.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "nor does Return";
    }));
    // Refusal must leave no trace in the window either: the same font, no undo step and no log
    // line for an import that never started.
    EXPECT_EQ(window->Editor.font(), loaded);
    EXPECT_EQ(window->Editor.stepCount(), 0);
    EXPECT_EQ(logLines(), logBefore);
}

// Squares of 30000 units at 16 units per em: 30000 pixels a side at the dialog's 16 pixels.
TEST_F(ImportDialogTest, AHugeGlyphIsRefusedByItsMetricsOffTheGuiThreadAndCroppedToWhatLandsInTheCell)
{
    const QString path = pathOf(QStringLiteral("squares.ttf"));
    writeWholeFile(path, craftedTrueType(16, 30000, 12, 4));
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        // Done step by step here, so that the state between the choice of the file and the
        // finished preview can be checked. OK has to be disabled in that time, or it could accept
        // a result that does not belong to the new file.
        answerNextFileDialog(path);
        QTest::mouseClick(dialog.chooseFileButton(), Qt::LeftButton);
        // Back in the event loop before the preview is in: it is computed elsewhere.
        EXPECT_TRUE(dialog.previewPending());
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        waitForPreview(dialog);

        const QStringList notes = notesOf(dialog);
        // Every slot gets the same huge square, so there is one note for each glyph. The count is
        // an ASSERT because the first note is read next.
        ASSERT_EQ(notes.size(), GlyphCount);
        EXPECT_EQ(notes.front(), QStringLiteral("glyph 33 '!': its outline of 30000 x 30000 pixels reaches far outside the cell"));
        EXPECT_TRUE(dialog.preview()->isMarkedRefused(CapitalA));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // Cropping takes the refusal away from all glyphs at once, and the same huge outlines
        // become importable.
        click(dialog.cropBox());
        EXPECT_TRUE(dialog.okButton()->isEnabled()) << dialog.problemLabel()->text().toStdString();
        EXPECT_FALSE(dialog.preview()->isMarkedRefused(CapitalA));
        click(dialog.okButton());
    }));
    // No size is passed, so this also needs the companion's default size to match the dialog's.
    EXPECT_EQ(openDocument(), companionImport(path.toStdString(), {"--crop"}));
}

TEST_F(ImportDialogTest, AnInstalledFontIsChosenFromFontconfigsListAtTheNearestStrike)
{
    SKIP_WITHOUT_FONT(debianfonts::Fixed9x15);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        const QString file = QString::fromStdString(debianfonts::Fixed9x15);
        const auto& fonts = dialog.installedFontList();
        // Looked up by the strike's file, because the place of a font in the list depends on what
        // else is installed. The iterator points into the dialog's own list and is used again
        // below to count rows and to read the label.
        const auto entry = std::find_if(fonts.begin(), fonts.end(), [&file](const InstalledFont& font) {
            return std::any_of(font.Strikes.begin(), font.Strikes.end(),
                               [&file](const InstalledFont::Strike& strike) { return strike.File == file; });
        });
        ASSERT_NE(entry, fonts.end()) << "fontconfig lists no font with " << debianfonts::Fixed9x15;
        // A bitmap font has only the sizes of its strikes, which its label lists in pixels.
        EXPECT_FALSE(entry->Scalable);
        EXPECT_TRUE(entry->label().contains(QStringLiteral("15")) && entry->label().endsWith(QStringLiteral(" px)")))
            << entry->label().toStdString();

        // Picked from the box's list with the keyboard, as the user can: the list takes no click
        // until a double-click's time after it opened.
        QComboBox* box = dialog.installedFontBox();
        box->setFocus();
        // F4 opens the list of a combo box; the keys after it go to the list's view, which then
        // has to be visible.
        QTest::keyClick(box, Qt::Key_F4);
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible());
        QTest::keyClick(view, Qt::Key_Home);
        // One Down for each font before the entry: the fourth font takes three presses after Home.
        // This works only while the box's rows are in the order of installedFontList; the label
        // check below would show a difference.
        for (auto i = fonts.begin(); i != entry; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // Picking a font from the list also switches the source from a file to the installed
        // fonts.
        EXPECT_TRUE(dialog.installedSourceButton()->isChecked());
        EXPECT_EQ(box->currentText(), entry->label());
        typePixelSize(dialog, 14);  // 9x15's 15 is nearer than any other strike of its family
        EXPECT_EQ(dialog.sourceFile(), entry->fileFor(14));
        typePixelSize(dialog, 15);
        // The check at 14 compares the dialog with the entry's own choice; this one holds it to a
        // file known beforehand.
        EXPECT_EQ(dialog.sourceFile(), file);
        click(dialog.okButton());
    }));
    EXPECT_EQ(openDocument(), companionImport(debianfonts::Fixed9x15, {"--size", "15"}));
}

TEST_F(ImportDialogTest, AGlyphThatDoesNotFitIsMarkedAndNamedUntilCropped)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::DejaVuSans);
        typePixelSize(dialog, 12);
        ImportPreviewView* preview = dialog.preview();
        // All slots are checked, so a mark on any glyph other than J fails too, with its slot in
        // the message.
        for (int glyph = 0; glyph < GlyphCount; ++glyph)
            EXPECT_EQ(preview->isMarkedRefused(glyph), glyph == CapitalJ) << glyph;
        const QImage shown = preview->grab().toImage();
        // A point two pixels left of a cell at half its height, where the frame is drawn. For a
        // cell 40 pixels high with its corner at (100, 50) it is (98, 70).
        const QPoint frame(-2, preview->cellRect(0).height() / 2);
        EXPECT_EQ(shown.pixelColor(preview->cellRect(CapitalJ).topLeft() + frame), QColor(0xE0, 0x20, 0x20));
        // The same point beside a glyph that fits must have another color, or the red would prove
        // nothing about the mark.
        EXPECT_NE(shown.pixelColor(preview->cellRect(CapitalA).topLeft() + frame), QColor(0xE0, 0x20, 0x20));
        EXPECT_EQ(notesOf(dialog), QStringList{QStringLiteral("glyph 74 'J': pixels left of its origin")});
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        EXPECT_FALSE(dialog.problemLabel()->text().isEmpty());

        // Cropping loses pixels, so it is off until it is asked for.
        EXPECT_FALSE(dialog.cropBox()->isChecked());
        click(dialog.cropBox());
        EXPECT_FALSE(dialog.preview()->isMarkedRefused(CapitalJ));
        // The note stays after cropping but changes from a refusal to a statement of what was cut,
        // so the loss is not silent.
        EXPECT_EQ(notesOf(dialog), QStringList{QStringLiteral("glyph 74 'J': pixels left of its origin cut off")});
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        click(dialog.okButton());
    }));
    EXPECT_EQ(openDocument(), companionImport(debianfonts::DejaVuSans, {"--size", "12", "--crop"}));
}

TEST_F(ImportDialogTest, AHeightGivenInTheDialogFitsATallScalableFontAsTheCompanionsHeightDoes)
{
    SKIP_WITHOUT_FONT(debianfonts::DejaVuSans);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::DejaVuSans);
        typePixelSize(dialog, 16);
        // 19 rows at 16 pixels: more than a font of the game holds.
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        EXPECT_EQ(dialog.heightBox()->text(), QStringLiteral("как в шрифте"));
        QSpinBox* height = dialog.heightBox();
        height->setFocus();
        // The box shows words, not a number, while no height is given; they are selected so that
        // the digits replace them.
        QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(height, QStringLiteral("16"));
        // A height of 16 leaves three of the font's 19 rows without a place. Pixels in them have
        // to be cropped before OK is enabled.
        click(dialog.cropBox());
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        click(dialog.okButton());
    }));
    EXPECT_EQ(window->Editor.font().FontHeight(), 16);
    EXPECT_EQ(openDocument(), companionImportExactly(debianfonts::DejaVuSans, "OPEN.DAT", {"--size", "16", "--height", "16", "--crop"}));
}

TEST_F(ImportDialogTest, ABadMapShowsItsLineAndAGoodOneIsUsedAsTheCompanionUsesIt)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const QString bad = pathOf(QStringLiteral("bad.map"));
    const QString good = pathOf(QStringLiteral("cyrillic.map"));
    const std::string badText = "# slots\n65 U+0416\n66 ZZ\n";
    // Both ways to write a character are used: the letter itself for 65 and its code point for 66.
    const std::string goodText = "65 Ж\n66 U+0431\n";
    writeWholeFile(bad, Bytes(badText.begin(), badText.end()));
    writeWholeFile(good, Bytes(goodText.begin(), goodText.end()));
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        chooseMapFile(dialog, bad);
        EXPECT_TRUE(dialog.problemLabel()->text().startsWith(
            QStringLiteral("Ошибка в таблице символов %1: line 3: ").arg(QDir::toNativeSeparators(bad))))
            << dialog.problemLabel()->text().toStdString();
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // Taking the map away must be enough to enable OK again: the error belonged to the map and
        // not to the source.
        click(dialog.removeMapButton());
        EXPECT_TRUE(dialog.okButton()->isEnabled());
        chooseMapFile(dialog, good);
        EXPECT_TRUE(dialog.okButton()->isEnabled()) << dialog.problemLabel()->text().toStdString();
        click(dialog.okButton());
    }));
    EXPECT_EQ(openDocument(), companionImport(debianfonts::Terminus16, {"--map", good.toStdString()}));
    // Without this the test would also pass if the dialog and the companion both ignored the map.
    EXPECT_NE(openDocument(), companionImport(debianfonts::Terminus16, {}));
}

// The letters were placed by the map: it becomes the font's map, remembered for its file.
TEST_F(ImportDialogTest, AnImportWithAMapMakesItTheOpenFontsMap)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    const QString jcuken = QStringLiteral(DRAVIK_SOURCE_MAPS "/jcuken.map");
    // No map may be set beforehand, or the one found after the import could be an older one.
    ASSERT_FALSE(window->Editor.characterMapFile().has_value());
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        chooseMapFile(dialog, jcuken);
        click(dialog.okButton());
    }));
    ASSERT_TRUE(window->Editor.characterMapFile().has_value());
    EXPECT_EQ(QString::fromStdString(*window->Editor.characterMapFile()), jcuken);
    // The list shows the map at work: it puts the letter б at the slot of the comma, and that
    // slot's tooltip names it.
    EXPECT_EQ(window->FontMatrixList->item(',' - FirstCode)->toolTip(), QStringLiteral("\u0431"));

    // The import left the document modified, so the load below asks about the changes; the answer
    // has to be ready before it.
    answerNextMessageBox(Texts::DiscardAnswer);
    // Another font under the same file name: the map comes back for the file, whatever glyphs it
    // now holds.
    loadFontFile(writeFont(gameLikeFont(10, 40)), QStringLiteral("OPEN.DAT"));
    // An unmodified document shows that the load went through; without it the map found below
    // could be the one still set from the import.
    ASSERT_FALSE(window->Editor.isModified());
    ASSERT_TRUE(window->Editor.characterMapFile().has_value());
    EXPECT_EQ(QString::fromStdString(*window->Editor.characterMapFile()), jcuken);
}

// Remembered across runs: the next import's file choice opens in the folder of the last source file.
TEST_F(ImportDialogTest, TheNextRunsImportOpensInTheFolderOfTheLastSourceFile)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        click(dialog.okButton());
    }));
    // The new start has nothing but the saved settings to know the folder from.
    startEditor();
    ASSERT_TRUE(reactivateWindow());
    // Declared outside the lambda, so that what the file dialog showed can still be read after the
    // import dialog has closed.
    std::shared_ptr<ShownDialog> shown;
    ASSERT_TRUE(inImportDialog([&](FontImportDialog& dialog) {
        shown = answerNextFileDialog(QString());
        click(dialog.chooseFileButton());
    }));
    // Checked first because the folder means something only if a file dialog was really seen.
    ASSERT_TRUE(shown && shown->seen);
    // Compared as directories, so that a closing slash in one of the paths makes no difference.
    EXPECT_EQ(QDir(shown->folder), QDir(QString::fromStdString(debianfonts::Misc)));
}

} // namespace
