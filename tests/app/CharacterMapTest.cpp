// The font's character map in the editor: chosen with Ctrl+M, shown in the glyph list and the
// preview's title, remembered for the font file and applied again when that file is loaded.

#include "app/CharacterMapFile.h"
#include "app/TextPreviewWindow.h"
#include "app/Texts.h"
#include "font/FontFormat.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowFixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString ShippedMap = QStringLiteral(DRAVIK_SOURCE_MAPS "/jcuken.map");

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
        answerNextModalDialog([](QDialog* dialog) { return qobject_cast<QFileDialog*>(dialog) != nullptr; },
                              [](QDialog* dialog) {
                                  for (auto* button : dialog->findChildren<QPushButton*>()) {
                                      if (button->text() == Texts::NoCharacterMap)
                                          button->click();
                                  }
                                  if (dialog->isVisible())
                                      dialog->reject();
                              });
        QTest::keyClick(window->FontMatrixList, Qt::Key_M, Qt::ControlModifier);
        EXPECT_TRUE(reactivateWindow());
    }

    QString toolTipOf(int code) const { return window->FontMatrixList->item(code - FirstCode)->toolTip(); }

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

TEST_F(CharacterMapInWindow, TheMapIsInTheMenusOfTheListAndTheMatrix)
{
    const auto actions = window->GlyphMenu->actions();
    EXPECT_TRUE(actions.contains(window->CharacterMapAction));
    EXPECT_EQ(window->CharacterMapAction->text(), Texts::CharacterMapAction);
}

TEST_F(CharacterMapInWindow, TheMapIsRememberedForItsFontFileAndNotAppliedToAnother)
{
    const auto first = writeFont(gameLikeFont(8, 0));
    const auto second = writeFont(gameLikeFont(9, 0));
    loadFontFile(first, QStringLiteral("FIRST.DAT"));
    chooseMap(ShippedMap);
    expectShippedMap();

    loadFontFile(second, QStringLiteral("SECOND.DAT"));
    expectNoMap();
    loadFontFile(first, QStringLiteral("FIRST.DAT"));
    expectShippedMap();

    // As in the next run of the editor.
    window = std::make_unique<TForm1>();
    window->show();
    loadFontFile(first, QStringLiteral("FIRST.DAT"));
    expectShippedMap();
    loadFontFile(second, QStringLiteral("SECOND.DAT"));
    expectNoMap();
}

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
    EXPECT_EQ(logLines().front(), QString::fromStdString(readCharacterMapFile(broken).error()));
    expectShippedMap();
}

TEST_F(CharacterMapInWindow, ThePreviewsTitleNamesTheFontsFileAndMapAndFollowsEveryLoad)
{
    QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
    ASSERT_NE(window->TextPreview, nullptr);
    EXPECT_EQ(window->TextPreview->windowTitle(), Texts::PreviewTitle);
    ASSERT_TRUE(reactivateWindow());

    loadFontFile(writeFont(gameLikeFont(8, 0)), QStringLiteral("FIRST.DAT"));
    EXPECT_EQ(window->TextPreview->windowTitle(), Texts::PreviewTitle + QStringLiteral(" {FIRST.DAT}"));
    chooseMap(ShippedMap);
    EXPECT_EQ(window->TextPreview->windowTitle(), Texts::PreviewTitle + QStringLiteral(" (jcuken.map) {FIRST.DAT}"));
    loadFontFile(writeFont(gameLikeFont(8, 0)), QStringLiteral("SECOND.DAT"));
    EXPECT_EQ(window->TextPreview->windowTitle(), Texts::PreviewTitle + QStringLiteral(" {SECOND.DAT}"));
}

} // namespace
