// The font's character map in the editor: chosen with Ctrl+M, shown in the glyph list and the
// preview's title, remembered for the font file and applied again when that file is loaded.

#include "ShownTitle.h"
#include "CharacterMapFile.h"
#include "EditorSettings.h"
#include "TextPreviewWindow.h"
#include "Texts.h"
#include "FontFormat.h"
#include "TextPreviewView.h"
#include "DebianFonts.h"
#include "DialogDriver.h"
#include "FileBytes.h"
#include "MappedLine.h"
#include "ProgramRun.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const QString ShippedMap = QStringLiteral(DRAVIK_SOURCE_MAPS "/jcuken.map");

// Each character a press and a release of its key, as a keyboard with the Russian layout sends
// them: QTest's own keyClicks knows only ASCII keys.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
}

class CharacterMapInWindow : public WindowFixture {
protected:
    // Ctrl+M, answered with a map file (an empty path cancels).
    std::shared_ptr<ShownDialog> chooseMap(const QString& path)
    {
        auto shown = answerNextFileDialog(path);
        QTest::keyClick(window->FontMatrixList, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(reactivateWindow());
        return shown;
    }

    // Ctrl+M, answered with the choice of no map.
    void chooseNoMap()
    {
        answerWithNoMap();
        QTest::keyClick(window->FontMatrixList, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(reactivateWindow());
    }

    // The next map dialog is answered with the choice of no map.
    void answerWithNoMap()
    {
        answerNextModalDialog([](QDialog* dialog) { return qobject_cast<QFileDialog*>(dialog) != nullptr; },
                              [](QDialog* dialog) {
                                  for (auto* button : dialog->findChildren<QPushButton*>()) {
                                      if (button->text() == Texts::NoCharacterMap)
                                          button->click();
                                  }
                                  if (dialog->isVisible())
                                      dialog->reject();
                              });
    }

    QString toolTipOf(int code) const { return window->FontMatrixList->item(code - FirstCode)->toolTip(); }

    // A Cyrillic font from Terminus as the companion imports it, loaded with the load button, the
    // shipped map chosen with Ctrl+M, and the preview opened with F2.
    TextPreviewWindow* openTerminusInPreview()
    {
        const ProgramRun import = runProgram(
            DRAVIK_FONT, {"import", debianfonts::Terminus16, "--map", "jcuken", "-o", "CYR.DAT"}, folder.path().toStdString());
        EXPECT_EQ(import.ExitCode, 0) << import.Stderr;
        answerNextFileDialog(pathOf(QStringLiteral("CYR.DAT")));
        clickButton(window->Button1);
        chooseMap(ShippedMap);
        QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
        return workbench->textPreview();
    }

    void expectShippedMap()
    {
        ASSERT_TRUE(window->Editor.characterMapFile().has_value());
        EXPECT_EQ(QString::fromStdString(*window->Editor.characterMapFile()), ShippedMap);
        EXPECT_EQ(window->Editor.characterMap(), *readCharacterMapFile(ShippedMap));
        EXPECT_EQ(toolTipOf(','), QStringLiteral("\u0431"));
        EXPECT_EQ(toolTipOf('Q'), QStringLiteral("\u0419"));
        EXPECT_EQ(toolTipOf('!'), QStringLiteral("!"));
    }

    void expectNoMap()
    {
        EXPECT_FALSE(window->Editor.characterMapFile().has_value());
        EXPECT_TRUE(window->Editor.characterMap().isIdentity());
        for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
            EXPECT_EQ(toolTipOf(code), QString()) << code;
    }
};

TEST_F(CharacterMapInWindow, CtrlMChoosesTheShippedMapThatTheListShowsAsToolTipsLeavingItsLines)
{
    loadFontFile(writeFont(gameLikeFont(8, 0)));
    const auto shown = chooseMap(ShippedMap);
    EXPECT_TRUE(shown->seen);
    // Among the maps that come with the editor: for a program of the build, the source tree's.
    EXPECT_EQ(shown->folder, QStringLiteral(DRAVIK_SOURCE_MAPS));
    expectShippedMap();
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        EXPECT_EQ(window->FontMatrixList->item(code - FirstCode)->text(), Texts::glyphLine(code));

    chooseNoMap();
    expectNoMap();
}

TEST_F(CharacterMapInWindow, TheMapIsChosenFromTheMenusOfTheListAndTheMatrix)
{
    loadFontFile(writeFont(gameLikeFont(8, 0)));
    answerNextFileDialog(ShippedMap);
    chooseFromListMenu(Texts::CharacterMapAction);
    expectShippedMap();

    answerWithNoMap();
    chooseFromMatrixMenu(Texts::CharacterMapAction);
    expectNoMap();
}

// What a font file's map is as fonts are loaded and saved. Each case starts with the shipped map
// chosen for FIRST.DAT, then SECOND.DAT, which has none, loaded.
enum class Then { LoadFirst, LoadSecond, LoadFirstInTheNextRun, SaveOverFirst };

struct MapStep {
    Then act;
    bool shippedMap;
};

struct RememberedMapCase {
    const char* name;
    std::vector<MapStep> steps;
};

void PrintTo(const RememberedMapCase& param, std::ostream* out)
{
    *out << param.name;
}

class RememberedMap : public CharacterMapInWindow, public testing::WithParamInterface<RememberedMapCase> {};

TEST_P(RememberedMap, IsTheMapOfItsFontFileOnly)
{
    const auto first = writeFont(gameLikeFont(8, 0));
    const auto second = writeFont(gameLikeFont(9, 0));
    loadFontFile(first, QStringLiteral("FIRST.DAT"));
    chooseMap(ShippedMap);
    expectShippedMap();
    loadFontFile(second, QStringLiteral("SECOND.DAT"));
    expectNoMap();

    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        const MapStep& step = GetParam().steps[i];
        switch (step.act) {
        case Then::LoadFirst:
            loadFontFile(first, QStringLiteral("FIRST.DAT"));
            break;
        case Then::LoadSecond:
            loadFontFile(second, QStringLiteral("SECOND.DAT"));
            break;
        case Then::LoadFirstInTheNextRun:
            startEditor();
            loadFontFile(first, QStringLiteral("FIRST.DAT"));
            break;
        case Then::SaveOverFirst:
            saveFontFile(pathOf(QStringLiteral("FIRST.DAT")));
            break;
        }
        if (step.shippedMap)
            expectShippedMap();
        else
            expectNoMap();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RememberedMap,
    testing::Values(RememberedMapCase{"TheFirstLoadedAgainTakesItAgain", {{Then::LoadFirst, true}}},
                    RememberedMapCase{"InTheNextRunOfTheEditor", {{Then::LoadFirstInTheNextRun, true}, {Then::LoadSecond, false}}},
                    RememberedMapCase{"AFontWithoutAMapSavedOverTheFirstLeavesItWithout",
                                      {{Then::SaveOverFirst, false}, {Then::LoadFirst, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMapInWindow, AMapThatCanNoLongerBeReadIsDroppedWithOneLogLine)
{
    const QString mapFile = pathOf(QStringLiteral("mine.map"));
    ASSERT_TRUE(QFile::copy(ShippedMap, mapFile));
    const auto font = writeFont(gameLikeFont(8, 0));
    loadFontFile(font);
    chooseMap(mapFile);
    ASSERT_TRUE(window->Editor.characterMapFile().has_value());
    ASSERT_TRUE(QFile::remove(mapFile));

    window->Memo->clear();
    loadFontFile(font);
    EXPECT_EQ(logLines(), (QStringList{Texts::LoadStarted, Texts::LoadFinished, Texts::CharacterMapDropped.arg(mapFile)}));
    expectNoMap();
    // Forgotten: the next load says nothing more of it, even once the file is back.
    ASSERT_TRUE(QFile::copy(ShippedMap, mapFile));
    window->Memo->clear();
    loadFontFile(font);
    EXPECT_EQ(logLines(), (QStringList{Texts::LoadStarted, Texts::LoadFinished}));
    expectNoMap();
}

TEST_F(CharacterMapInWindow, AMapWithAFaultIsRefusedWithItsLineAndTheFontKeepsItsMap)
{
    const QString broken = pathOf(QStringLiteral("broken.map"));
    writeWholeFile(broken, {'6', '5', ' ', 'A', '\n', '6', '6', '\n'});
    loadFontFile(writeFont(gameLikeFont(8, 0)));
    chooseMap(ShippedMap);
    window->Memo->clear();
    chooseMap(broken);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_EQ(logLines().front(), QString::fromStdString(readCharacterMapFile(broken).error().message));
    expectShippedMap();
}

TEST_F(CharacterMapInWindow, ThePreviewsTitleNamesTheFontsFileAndMapAndFollowsEveryLoad)
{
    QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
    ASSERT_NE(workbench->textPreview(), nullptr);
    EXPECT_EQ(shownTitle(workbench->textPreview()), Texts::PreviewTitle);
    ASSERT_TRUE(reactivateWindow());

    loadFontFile(writeFont(gameLikeFont(8, 0)), QStringLiteral("FIRST.DAT"));
    EXPECT_EQ(shownTitle(workbench->textPreview()), Texts::PreviewTitle + QStringLiteral(" {FIRST.DAT}"));
    chooseMap(ShippedMap);
    EXPECT_EQ(shownTitle(workbench->textPreview()), Texts::PreviewTitle + QStringLiteral(" (jcuken.map) {FIRST.DAT}"));
    loadFontFile(writeFont(gameLikeFont(8, 0)), QStringLiteral("SECOND.DAT"));
    EXPECT_EQ(shownTitle(workbench->textPreview()), Texts::PreviewTitle + QStringLiteral(" {SECOND.DAT}"));
}

// The whole job in the window: a Cyrillic font from Terminus, the shipped map chosen with Ctrl+M,
// F2, a Russian sentence typed key by key, and the preview showing each letter from its slot.
TEST_F(CharacterMapInWindow, ARussianSentenceTypedIntoThePreviewIsSetFromTheMapsSlots)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    TextPreviewWindow* preview = nullptr;
    ASSERT_NO_FATAL_FAILURE(preview = openTerminusInPreview());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    QLineEdit* field = preview->textField();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    const QString sentence = QStringLiteral("Привет, мир. Съешь же ещё этих мягких французских булок; \"№ 7\": (100%)?");
    typeText(field, sentence);
    ASSERT_EQ(field->text(), sentence);

    const int scale = preview->scaleBox()->value();
    const ExpectedLine expected = expectedLine(window->Editor.font(), sentence.toStdU32String(), shippedJcukenMap(),
                                               preview->spaceBox()->value());
    TextPreviewView* view = preview->view();
    ASSERT_EQ(view->sizeHint(), QSize(expected.Width, expected.Height) * scale + QSize(2, 2) * TextPreviewView::Margin);
    // The whole line in sight, as a user widens the window to read it.
    preview->resize(view->sizeHint().width() + 100, preview->height());
    QApplication::processEvents();
    ASSERT_GE(view->width(), view->sizeHint().width());
    const QImage shown = view->grab().toImage();
    const QRgb lit = view->litColour().rgb();
    for (int y = 0; y < expected.Height * scale; ++y)
        for (int x = 0; x < expected.Width * scale; ++x) {
            const QRgb pixel = shown.pixel(TextPreviewView::Margin + x, TextPreviewView::Margin + y);
            ASSERT_EQ(pixel, expected.lit(x / scale, y / scale) ? lit : QColor(Qt::black).rgb()) << "pixel " << x << "," << y;
        }
}

// Until the user changes the preview's line, it is the pangram of the font's map, set from the
// map's slots without a missing glyph; the user's own line then stays, whatever the map.
TEST_F(CharacterMapInWindow, ThePreviewStartsWithThePangramOfTheMapUntilTheUserChangesTheText)
{
    SKIP_WITHOUT_FONT(debianfonts::Terminus16);
    TextPreviewWindow* preview = nullptr;
    ASSERT_NO_FATAL_FAILURE(preview = openTerminusInPreview());
    ASSERT_NE(preview, nullptr);
    QLineEdit* field = preview->textField();
    const std::string russian = shippedJcukenMap().pangram();
    ASSERT_FALSE(russian.empty());
    EXPECT_EQ(field->text(), QString::fromStdString(russian));
    EXPECT_EQ(preview->view()->text(), field->text());
    const ExpectedLine line = expectedLine(window->Editor.font(), field->text().toStdU32String(), shippedJcukenMap(), 4);
    EXPECT_GT(line.Width, 0);

    ASSERT_TRUE(reactivateWindow());
    chooseMap(QStringLiteral(DRAVIK_SOURCE_MAPS "/ukrainian.map"));
    EXPECT_EQ(field->text(), QString::fromStdString(readMapFile(DRAVIK_SOURCE_MAPS "/ukrainian.map").pangram()));
    ASSERT_TRUE(reactivateWindow());
    chooseNoMap();
    EXPECT_EQ(field->text(), Texts::PreviewFirstText);

    // Typed, the line is the user's: a map no longer changes it, and it is remembered.
    preview->showAndRaise();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "!");
    ASSERT_TRUE(reactivateWindow());
    chooseMap(ShippedMap);
    EXPECT_EQ(field->text(), Texts::PreviewFirstText + QLatin1Char('!'));
    EXPECT_EQ(window->Editor.settings().text(QStringLiteral("Preview/Text")), Texts::PreviewFirstText + QLatin1Char('!'));
}

} // namespace
