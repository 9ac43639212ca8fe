// The import dialog's baseline and "Подобрать размер" with its live preview, and Windows fonts in
// the dialog, each held against the companion's import of the same source with the same choices.

#include "ImportDialogFixture.h"
#include "ImportPreviewView.h"
#include "InstalledFonts.h"
#include "Texts.h"
#include "Bytes.h"
#include "WindowsFontFiles.h"

#include <QTemporaryDir>

#include <QCheckBox>

namespace {

const std::string LiberationMono = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";  // fonts-liberation
// The dialog is given this path while the companion gets the bare name jcuken. The macro must
// expand to a string literal, as it is joined to the file name at compile time.
const QString ShippedMap = QStringLiteral(DRAVIK_SOURCE_MAPS "/jcuken.map");

// Select all comes first so that the digits replace what the box shows, be it a number or the
// words for an unset value. Without it, typing 10 into a box that shows 16 would add to the old
// digits.
void typeInto(QSpinBox* box, int value)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
}

TEST_F(ImportDialogTest, FittingTheSizeSetsTheSizeBaselineAndHeightAtWhichNoGlyphOfTheMapLosesAPixel)
{
    SKIP_WITHOUT_FONT(LiberationMono);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, LiberationMono);
        chooseMapFile(dialog, ShippedMap);
        // At 16 pixels Й rises above the top row: nothing can be applied.
        EXPECT_FALSE(dialog.okButton()->isEnabled());

        // Two waits in this order: the fit sets the boxes when it is done, and the preview for
        // those new values comes after it.
        QTest::mouseClick(dialog.fitButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.fitPending(); }, 20000)) << "no fit came";
        waitForPreview(dialog);

        // The fitted values belong together: 13 rows above the baseline leave 3 below it, which
        // makes the 16 rows a glyph can hold.
        EXPECT_EQ(dialog.pixelSizeBox()->value(), 15);
        EXPECT_EQ(dialog.baselineBox()->value(), 13);
        EXPECT_EQ(dialog.heightBox()->value(), 16);
        EXPECT_EQ(dialog.notesList()->count(), 0);
        EXPECT_EQ(dialog.problemLabel()->text(), QString());
        // What the preview draws must be the very glyphs that OK would put into the document.
        EXPECT_EQ(dialog.preview()->shownGlyphs(), dialog.result().Font.FontTable());
        // A failed ASSERT leaves only this lambda; the test goes on after inImportDialog and fails
        // at the comparison as well.
        ASSERT_TRUE(dialog.okButton()->isEnabled());
        click(dialog.okButton());
    }));
    // The companion gets the fitted numbers as plain options, so its import is compared and not a
    // fit of its own.
    EXPECT_EQ(openDocument(), companionImportExactly(LiberationMono, "OPEN.DAT", {"--map", "jcuken", "--size", "15", "--baseline", "13", "--height", "16"}));
}

TEST_F(ImportDialogTest, AFitThatFindsNoSizeSaysWhyAndChangesNoSetting)
{
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        QTest::mouseClick(dialog.fitButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.fitPending(); }, 20000)) << "no fit came";
        EXPECT_EQ(dialog.problemLabel()->text(),
                  QStringLiteral("Размер не подобран: is not a scalable font, whose size could be chosen to fit"));
        // The size stays at the strike's 16 and the baseline at 0, the value the box shows as
        // taken from the font.
        EXPECT_EQ(dialog.pixelSizeBox()->value(), 16);
        EXPECT_EQ(dialog.baselineBox()->value(), 0);
    }));
}

TEST_F(ImportDialogTest, TheBaselineMovesTheGlyphsAsTheCompanionsBaselineDoes)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    ASSERT_TRUE(inImportDialog([](FontImportDialog& dialog) {
        chooseSourceFile(dialog, debianfonts::Terminus16);
        EXPECT_EQ(dialog.baselineBox()->text(), QStringLiteral("как в шрифте"));
        typeInto(dialog.baselineBox(), 10);
        waitForPreview(dialog);
        // Pixels more than ten rows above the moved baseline have no row left. Cropping drops
        // them, where otherwise their glyph would be refused and OK disabled.
        click(dialog.cropBox());
        ASSERT_TRUE(dialog.okButton()->isEnabled()) << dialog.problemLabel()->text().toStdString();
        click(dialog.okButton());
    }));
    // The source's height follows its baseline: 10 + the descent of 4.
    EXPECT_EQ(window->Editor.font().FontHeight(), 14);
    EXPECT_EQ(openDocument(), companionImportExactly(debianfonts::Terminus16, "OPEN.DAT", {"--baseline", "10", "--height", "14", "--crop"}));
}

TEST_F(ImportDialogTest, AWindowsFontFileIsOfferedAndImportedAsTheCompanionImportsIt)
{
    EXPECT_TRUE(Texts::ImportFontFilter.contains(QStringLiteral("*.fon")));
    EXPECT_TRUE(Texts::ImportFontFilter.contains(QStringLiteral("*.fnt")));
    const std::string fon = pathOf(QStringLiteral("CYR.fon")).toStdString();
    writeFileBytes(fon, cyrillicFon());
    ASSERT_TRUE(inImportDialog([&fon](FontImportDialog& dialog) {
        chooseSourceFile(dialog, fon);
        chooseMapFile(dialog, ShippedMap);
        // The file holds strikes of 12 and 16 pixels; the size typed picks the first, as the
        // height of 12 confirms below.
        typePixelSize(dialog, 12);
        ASSERT_TRUE(dialog.okButton()->isEnabled()) << dialog.problemLabel()->text().toStdString();
        click(dialog.okButton());
    }));
    EXPECT_EQ(openDocument(), companionImport(fon, {"--size", "12", "--map", "jcuken"}));
    EXPECT_EQ(window->Editor.font().FontHeight(), 12);
}

// Needs no editor window, so it is a plain test; the temporary folder is removed when the test
// ends.
TEST(WindowsFontFileTest, IsListedByItsFamilyWithAStrikeForEachFaceInTheOneFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("CYR.fon"));
    writeFileBytes(path.toStdString(), cyrillicFon());

    const auto listed = windowsFontFile(path);

    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->label(), QStringLiteral("Cyrillic Regular (12, 16 px)"));
    // There is no strike of 15 pixels, but both strikes lie in the one file, so the path is the
    // same for either.
    EXPECT_EQ(listed->fileFor(15), path);
    // A file that is not there gives no entry at all, not an entry with an empty label.
    EXPECT_FALSE(windowsFontFile(folder.filePath(QStringLiteral("NONE.fon"))));
}

} // namespace
