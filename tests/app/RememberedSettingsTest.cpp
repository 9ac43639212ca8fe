// What the editor remembers between runs, and what it must not: the main window's own behaviour.

#include "TextPreviewWindow.h"
#include "Texts.h"
#include "FontFormat.h"
#include "WindowFixture.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// F2 on the glyph list opens the preview, as a user would do it. A pointer got from openPreview
// belongs to the run it was opened in, so after startAgain it has to be fetched anew.
class RememberedSettings : public WindowFixture {
protected:
    TextPreviewWindow* openPreview()
    {
        QTest::keyClick(window->FontMatrixList, Qt::Key_F2);
        EXPECT_NE(workbench->textPreview(), nullptr);
        return workbench->textPreview();
    }
    // As in the next run of the editor.
    void startAgain()
    {
        startEditor();
    }
};

TEST_F(RememberedSettings, ThePreviewOpensWithTheTextScaleAndSpaceOfTheLastRun)
{
    TextPreviewWindow* preview = openPreview();
    EXPECT_EQ(preview->textField()->text(), Texts::PreviewFirstText);
    // Typed keys add to what the field holds; without the clear, the first text would be mixed
    // into "Ab!".
    preview->textField()->clear();
    QTest::keyClicks(preview->textField(), QStringLiteral("Ab!"));
    preview->scaleBox()->setValue(5);
    preview->spaceBox()->setValue(9);
    preview->move(123, 77);

    // Nothing closes the preview before this, so its values and place must outlast a run that ends
    // with it open.
    startAgain();
    preview = openPreview();
    EXPECT_EQ(preview->textField()->text(), QStringLiteral("Ab!"));
    EXPECT_EQ(preview->scaleBox()->value(), 5);
    EXPECT_EQ(preview->spaceBox()->value(), 9);
    EXPECT_EQ(preview->pos(), QPoint(123, 77));
}

TEST_F(RememberedSettings, TheLoadDialogStillOpensInTheFolderTheEditorWasStartedIn)
{
    loadFontFile(writeFont(gameLikeFont(8, 0)));
    startAgain();
    // Set up before the click that brings up the dialog; the result is read only afterwards.
    const auto shown = answerNextFileDialog(QString());
    clickButton(window->Button1);
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(QDir(shown->folder), QDir::current());
}

} // namespace
