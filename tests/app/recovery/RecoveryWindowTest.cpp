// The recovery copy through the real windows on the offscreen platform: edits made with the mouse
// reach a copy within two seconds, and what makes the changes saved or let go removes it.

#include "RecoveryWindowFixture.h"

namespace {

// Follows the running editor's own copy from the first unsaved edit until nothing is left to keep.
// Edits come through mouse and keyboard, and copyHoldsTheFont reads the copy back until it equals
// the font in the window. The removal tests first wait for a copy to exist, since an empty folder
// would otherwise prove nothing, and then look for the copy and its lock to disappear.
TEST_F(RecoveryInWindow, PaintedStrokeIsInTheCopyWithinTwoSecondsAndFollowsLaterChanges)
{
    loadFontFile(writeFont(sampleFont(10, 12)));
    // Loading alone leaves nothing unsaved, so neither a copy nor a lock may appear.
    EXPECT_TRUE(recoveryFiles().isEmpty());
    stroke(Qt::LeftButton, {{4, 4}, {4, 5}, {5, 5}});
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(copyHoldsTheFont());
    // Stricter than the wait above: a last pass begun at 1990 ms could still succeed after 2000.
    EXPECT_LT(since.elapsed(), 2000);
    const auto copy = ownCopy();
    EXPECT_EQ(copy->font.FontFileName(), "FONT.DAT");
    EXPECT_EQ(copy->font.WorkingDir(), QDir::toNativeSeparators(QDir(folder.path()).absolutePath()).toStdString());
    EXPECT_EQ(copy->fontFileOnDisk.size, QFileInfo(pathOf(QStringLiteral("FONT.DAT"))).size());
    EXPECT_EQ(copy->fontFileOnDisk.modified, QFileInfo(pathOf(QStringLiteral("FONT.DAT"))).lastModified());
    // One copy for the editor, beside its lock.
    EXPECT_EQ(recoveryFiles().size(), 2);

    clickGlyph(20);
    paintAPixel(7, 7);
    // The height drops from 10 to 4, leaving the pixel painted in row 7 outside it. sameFont
    // compares all 16 rows, so the copy must agree with the editor there too.
    window->Editor.setHeight(4);
    EXPECT_TRUE(copyHoldsTheFont());
    // Still one copy and one lock: later changes rewrite the same copy instead of adding others.
    EXPECT_EQ(recoveryFiles().size(), 2) << logLines().join("\n").toStdString();
}

TEST_F(RecoveryInWindow, StrokeUnderWayIsCopiedBeforeItsRelease)
{
    loadFontFile(writeFont(sampleFont(10)));
    const bool lit = window->Editor.font().pixel(0, 6, 6);
    // The button is chosen by the pixel's present state, so the stroke is sure to change it.
    const Qt::MouseButton button = lit ? Qt::RightButton : Qt::LeftButton;
    pressPixel(button, 6, 6);
    moveToPixel(6, 6);
    ASSERT_TRUE(window->Editor.strokeInProgress());
    ASSERT_TRUE(copyHoldsTheFont());
    EXPECT_NE(ownCopy()->font.pixel(0, 6, 6), lit);
    releasePixel(button, 6, 6);
}

// What leaves nothing unsaved, or lets the changes go.
enum class Settling { SaveInPlace, UndoBackToTheSavedFont, LoadAnotherFontWithoutSaving, CloseWithoutSaving, CloseSaving };

std::string settlingName(const testing::TestParamInfo<Settling>& info)
{
    const char* const names[] = {"SaveInPlace", "UndoBackToTheSavedFont", "LoadAnotherFontWithoutSaving",
                                 "CloseWithoutSaving", "CloseSaving"};
    // The enumerator's value is the index, so the names must keep the enum's order:
    // CloseWithoutSaving is 3 and takes names[3]. A new enumerator needs its name at the same
    // place.
    return names[int(info.param)];
}

class RecoveryRemoval : public RecoveryInWindow, public testing::WithParamInterface<Settling> {};

TEST_P(RecoveryRemoval, CopyGoesWhenNothingIsLeftUnsaved)
{
    loadFontFile(writeFont(sampleFont(10, 3)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    switch (GetParam()) {
    case Settling::SaveInPlace:
        QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
        break;
    case Settling::UndoBackToTheSavedFont:
        QTest::keyClick(window->FontMatrixList, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Settling::LoadAnotherFontWithoutSaving:
        writeWholeFile(pathOf(QStringLiteral("OTHER.DAT")), writeFont(sampleFont(4)));
        // The file dialog opens only after the question is answered, so its answer is arranged
        // from the callback of the first.
        answerNextMessageBox(Texts::DiscardAnswer, [this] { answerNextFileDialog(pathOf(QStringLiteral("OTHER.DAT"))); });
        QTest::mouseClick(window->Button1, Qt::LeftButton);
        ASSERT_EQ(window->Editor.font().FontHeight(), 4);
        break;
    case Settling::CloseWithoutSaving:
    case Settling::CloseSaving:
        answerNextMessageBox(GetParam() == Settling::CloseSaving ? Texts::SaveAnswer : Texts::DiscardAnswer);
        window->close();
        ASSERT_FALSE(window->isVisible());
        break;
    }
    // Closing without saving may leave the document marked as modified, as the changes are let go
    // and not undone. After every other act it must be unmodified.
    ASSERT_FALSE(window->Editor.isModified() && GetParam() != Settling::CloseWithoutSaving);
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
    // And none comes back later.
    QTest::qWait(int(DocumentRecovery::Delay.count()) + 300);
    // The wait above outlasts the recovery delay by 300 ms, so a write still pending from the edit
    // would have shown itself by now.
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Acts, RecoveryRemoval,
                         testing::Values(Settling::SaveInPlace, Settling::UndoBackToTheSavedFont,
                                         Settling::LoadAnotherFontWithoutSaving, Settling::CloseWithoutSaving,
                                         Settling::CloseSaving),
                         settlingName);

TEST_F(RecoveryInWindow, CancelledCloseKeepsTheCopy)
{
    loadFontFile(writeFont(sampleFont(10, 3)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    answerNextMessageBox(Texts::CancelAnswer);
    window->close();
    ASSERT_TRUE(window->isVisible());
    // Gives a mistaken removal time to happen before the copy is read once, without further
    // waiting.
    QTest::qWait(300);
    EXPECT_TRUE(copyHoldsTheFont(0));
}

} // namespace
