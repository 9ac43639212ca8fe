// The recovery copy left behind through the real windows on the offscreen platform: the next
// start offers it, with each answer doing what it says.

#include "RecoveryWindowFixture.h"

namespace {

// Checks what an editor does with recovery copies that an earlier one left in the same state
// folder. A test paints on a font, waits until the copy on disk matches, and replaces the editor
// with startEditor while the changes are unsaved. startAnswering then runs workbench->start, and
// its timer records each question and presses the answers in turn. The copy has to be complete
// before the editor is replaced, or the next start has nothing to offer. After that the tests
// compare the document, the font file and the state folder.
TEST_F(RecoveryInWindow, RestoredDocumentIsTheOneLeftUnsavedWithItsMapAndAnEmptyHistory)
{
    loadFontFile(writeFont(sampleFont(10, 12)));
    const QString mapFile = pathOf(QStringLiteral("cyrillic.map"));
    CharacterMap map;
    map.assign('q', U'й');
    window->Editor.setCharacterMap(map, mapFile.toStdString());
    stroke(Qt::LeftButton, {{1, 1}, {1, 2}, {2, 2}});
    ASSERT_TRUE(copyHoldsTheFont());
    // Taken before startEditor below, because window then belongs to the next editor.
    const FontDocument painted = window->Editor.font();
    const QString leftCopy = copies().constFirst();
    // The copy keeps the map's letters, whatever becomes of the map's file.
    QFile::remove(mapFile);
    startEditor();
    // The new editor is empty until workbench->start runs, so a font seen later can only come from
    // the answer given.
    ASSERT_FALSE(window->Editor.hasFont());

    // The default answer, Return, restores.
    const AnsweredQuestions shown = startAnswering({QString()});
    ASSERT_EQ(shown.texts.size(), 1);
    // Anchored at both ends, so the whole wording is checked; the one captured group is the time,
    // without its brackets.
    const QRegularExpression question(QStringLiteral("^Восстановить несохранённые изменения шрифта FONT\\.DAT "
                                                     "\\((\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d)\\)\\?$"));
    const auto match = question.match(shown.texts[0]);
    ASSERT_TRUE(match.hasMatch()) << shown.texts[0].toStdString();
    const QDateTime when = QDateTime::fromString(match.captured(1), Texts::RecoveryTimeFormat);
    // The question shows minutes only: a copy written at 10:00:59 reads as 10:00, already 59
    // seconds off. 120 seconds leaves room for that and for the test's own running time.
    EXPECT_LE(qAbs(when.secsTo(QDateTime::currentDateTime())), 120);
    // The order of a message box's buttons depends on the platform's layout, so both lists are
    // sorted and only the set is compared.
    QStringList buttons = shown.buttons[0];
    buttons.sort();
    QStringList expected = {Texts::RestoreAnswer, Texts::DeleteAnswer, Texts::LaterAnswer};
    expected.sort();
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(shown.defaults[0], Texts::RestoreAnswer);

    FontEditor& editor = window->Editor;
    EXPECT_EQ(editor.font(), painted);
    // The restored document counts as unsaved although there is no step to undo: the strokes
    // behind it belonged to the earlier editor.
    EXPECT_TRUE(editor.isModified());
    EXPECT_FALSE(editor.canUndo());
    EXPECT_EQ(editor.stepCount(), 0);
    EXPECT_EQ(editor.fontFile(), QDir::toNativeSeparators(pathOf(QStringLiteral("FONT.DAT"))));
    EXPECT_EQ(editor.characterMap(), map);
    // The map's file was deleted above, and its path is still expected to come back with the
    // document.
    EXPECT_EQ(editor.characterMapFile(), std::optional(mapFile.toStdString()));
    EXPECT_TRUE(logLines().contains(Texts::RecoveryRestored.arg(QStringLiteral("FONT.DAT"))));
    // This editor's copy holds the document now; the one left behind is gone.
    EXPECT_FALSE(copies().contains(leftCopy));
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(copyHoldsTheFont(0));

    // Ctrl+S writes the font's file in place, asking nothing: no one else wrote it since.
    ASSERT_TRUE(reactivateWindow());
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), writeFont(painted));
    EXPECT_FALSE(editor.isModified());
    // recoveryFiles lists hidden files and locks too, so both the copy and its lock must go. The
    // wait keeps events running, as the removal need not be finished when the key press returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

// A font that never had a file (imported into an empty editor) is named as such, and its first
// save after the restore asks for a name.
TEST_F(RecoveryInWindow, FontWithoutAFileIsOfferedAsUntitledAndSavedUnderANameAsked)
{
    window->Editor.importFont(sampleFont(9, 4), std::nullopt);
    ASSERT_TRUE(window->Editor.fontFile().isEmpty());
    ASSERT_TRUE(copyHoldsTheFont());
    const FontDocument imported = window->Editor.font();
    startEditor();
    const AnsweredQuestions shown = startAnswering({Texts::RestoreAnswer});
    ASSERT_EQ(shown.texts.size(), 1);
    // With an empty time the question ends in "()?". Cutting those three characters leaves the
    // wording up to the name, which must open the text whatever time follows.
    EXPECT_TRUE(shown.texts[0].startsWith(Texts::RecoveryQuestion.arg(Texts::UntitledFont, QString()).chopped(3)))
        << shown.texts[0].toStdString();
    // Compared with sameFont because a font never loaded has glyph codes of 0, while the restore
    // numbers them by slot; a plain comparison could fail on the codes alone.
    EXPECT_TRUE(sameFont(window->Editor.font(), imported));
    EXPECT_TRUE(window->Editor.fontFile().isEmpty());
    ASSERT_TRUE(reactivateWindow());
    // The answer is arranged before the key press, because a modal dialog would hold keyClick
    // until it closes.
    const auto dialog = answerNextFileDialog(pathOf(QStringLiteral("NAMED.DAT")));
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialog->seen);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("NAMED.DAT"))), writeFont(imported));
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

TEST_F(RecoveryInWindow, SaveInPlaceAfterARestoreAsksWhenTheFileWasWrittenSince)
{
    const FontDocument painted = leaveUnsavedChanges();
    const auto other = writeFont(sampleFont(3));
    // Written after the copy, which records the size and time of the font's file as its editor
    // knew them. The restored editor therefore meets a file that no longer matches.
    writeWholeFile(pathOf(QStringLiteral("FONT.DAT")), other);
    ASSERT_EQ(startAnswering({Texts::RestoreAnswer}).texts.size(), 1);
    ASSERT_EQ(window->Editor.font(), painted);

    ASSERT_TRUE(reactivateWindow());
    auto box = answerNextMessageBox(Texts::NoAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(box->text, Texts::ReplaceQuestion.arg(QStringLiteral("FONT.DAT")));
    // The No answer must leave everything as it was: the other program's bytes in the file, the
    // document modified and the copy in place.
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), other);
    EXPECT_TRUE(window->Editor.isModified());
    // With 0 milliseconds the copy is read without waiting, so it must already be there.
    EXPECT_TRUE(copyHoldsTheFont(0));

    EXPECT_TRUE(reactivateWindow());
    // The refusal settles nothing for later: the second Ctrl+S asks again, and only Yes overwrites
    // the file.
    box = answerNextMessageBox(Texts::YesAnswer);
    QTest::keyClick(window->FontMatrixList, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(box->seen);
    EXPECT_EQ(readWholeFile(pathOf(QStringLiteral("FONT.DAT"))), writeFont(painted));
}

TEST_F(RecoveryInWindow, DeleteRemovesTheCopy)
{
    leaveUnsavedChanges();
    EXPECT_EQ(startAnswering({Texts::DeleteAnswer}).texts.size(), 1);
    EXPECT_FALSE(window->Editor.hasFont());
    EXPECT_TRUE(recoveryFiles().isEmpty());
    startEditor();
    // With no answers given, startAnswering would still record a question before pressing Later,
    // so an empty list proves that none came.
    EXPECT_TRUE(startAnswering({}).texts.isEmpty());
}

// The parameter is the answer given: the text of the Later button, or EscapeKey, which
// startAnswering sends as a key press.
class RecoveryLater : public RecoveryInWindow, public testing::WithParamInterface<QString> {};

TEST_P(RecoveryLater, LaterKeepsTheCopyForTheNextStart)
{
    const FontDocument painted = leaveUnsavedChanges();
    const QStringList left = copies();
    EXPECT_EQ(startAnswering({GetParam()}).texts.size(), 1);
    EXPECT_FALSE(window->Editor.hasFont());
    // The same file names as before: the copy is neither removed nor replaced by one under another
    // name.
    EXPECT_EQ(copies(), left);
    startEditor();
    EXPECT_EQ(startAnswering({Texts::RestoreAnswer}).texts.size(), 1);
    EXPECT_EQ(window->Editor.font(), painted);
}

// The names are spelled out because a test name may hold only ASCII letters, digits and
// underscores, and the button's text is Russian.
INSTANTIATE_TEST_SUITE_P(Answers, RecoveryLater, testing::Values(Texts::LaterAnswer, EscapeKey),
                         [](const auto& info) { return info.param == EscapeKey ? std::string("Escape") : std::string("Later"); });

TEST_F(RecoveryInWindow, UnreadableCopyIsNamedInTheLogAndKept)
{
    // No editor has written a copy in this test, so the folder may not exist yet.
    QDir().mkpath(recoveryFolder());
    const QString damaged = QDir(recoveryFolder()).filePath(QStringLiteral("font-damaged.recovery"));
    writeWholeFile(damaged, Bytes{'D', 'R', 'V', 'K', 0, 0, 0, 1, 0xFF});
    EXPECT_TRUE(startAnswering({}).texts.isEmpty());
    EXPECT_TRUE(logLines().contains(Texts::RecoveryUnreadable.arg(QDir::toNativeSeparators(damaged))));
    EXPECT_EQ(copies(), QStringList({QStringLiteral("font-damaged.recovery")}));
    EXPECT_FALSE(window->Editor.hasFont());
}

TEST_F(RecoveryInWindow, SeveralCopiesAreOfferedOneAfterAnotherAndARestoreOverTheFirstAsks)
{
    const FontDocument first = leaveUnsavedChanges(QStringLiteral("FIRST.DAT"));
    // The second is written later: the copies are offered oldest first.
    QTest::qWait(1100);
    const FontDocument second = leaveUnsavedChanges(QStringLiteral("SECOND.DAT"));
    ASSERT_EQ(copies().size(), 2);
    // Three answers for two copies: restoring the second would replace the first, restored but
    // unsaved, so the editor asks about those changes in between.
    const AnsweredQuestions shown
        = startAnswering({Texts::RestoreAnswer, Texts::RestoreAnswer, Texts::DiscardAnswer});
    ASSERT_EQ(shown.texts.size(), 3);
    EXPECT_TRUE(shown.texts[0].contains(QStringLiteral("FIRST.DAT")));
    EXPECT_TRUE(shown.texts[1].contains(QStringLiteral("SECOND.DAT")));
    EXPECT_EQ(shown.texts[2], Texts::UnsavedQuestion);
    EXPECT_EQ(window->Editor.font(), second);
    EXPECT_TRUE(window->Editor.isModified());
    EXPECT_EQ(copies().size(), 1);
    EXPECT_TRUE(copyHoldsTheFont(0));
    // Shows that the comparison with second above can tell the two documents apart.
    EXPECT_NE(first, second);
}

TEST_F(RecoveryInWindow, RestoreWaitsWhenTheUnsavedChangesOfTheFirstAreKept)
{
    leaveUnsavedChanges(QStringLiteral("FIRST.DAT"));
    QTest::qWait(1100);
    leaveUnsavedChanges(QStringLiteral("SECOND.DAT"));
    // Cancel keeps the first document, so the second restore must not go ahead.
    const AnsweredQuestions shown = startAnswering({Texts::RestoreAnswer, Texts::RestoreAnswer, Texts::CancelAnswer});
    ASSERT_EQ(shown.texts.size(), 3);
    EXPECT_EQ(window->Editor.font().FontFileName(), "FIRST.DAT");
    // The second copy waits for the next start, beside this editor's own.
    QStringList kept;
    for (const QString& name : copies())
        if (const auto copy = copyIn(name))
            kept << QString::fromStdString(copy->font.FontFileName());
    // The names of the copies need not follow those of the fonts, so the order read is not relied
    // on.
    kept.sort();
    EXPECT_EQ(kept, QStringList({QStringLiteral("FIRST.DAT"), QStringLiteral("SECOND.DAT")}));
}

TEST_F(RecoveryInWindow, CopyOfAnEditorStillRunningIsNotOffered)
{
    loadFontFile(writeFont(sampleFont(10)));
    paintAPixel();
    ASSERT_TRUE(copyHoldsTheFont());
    // The fixture's editor stays alive beside this one, so its copy is still in use.
    // startAnswering cannot serve here, since it starts the fixture's own workbench.
    Workbench other;
    AnsweredQuestions shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.texts << box->text();
            // Closes an unexpected question so that start returns and the check below fails,
            // instead of the test hanging.
            box->reject();
        }
    });
    poll.start();
    other.start({});
    EXPECT_TRUE(shown.texts.isEmpty());
    EXPECT_FALSE(other.editor().hasFont());
}

TEST_F(RecoveryInWindow, FontOnTheCommandLineComesAfterTheRestoreAndAsksAboutIt)
{
    leaveUnsavedChanges();
    writeWholeFile(pathOf(QStringLiteral("NEXT.DAT")), writeFont(sampleFont(5)));
    // The first answer is for the copy; the second is for the unsaved changes that NEXT.DAT would
    // replace.
    const AnsweredQuestions shown
        = startAnswering({Texts::RestoreAnswer, Texts::DiscardAnswer}, {pathOf(QStringLiteral("NEXT.DAT"))});
    ASSERT_EQ(shown.texts.size(), 2);
    EXPECT_EQ(shown.texts[1], Texts::UnsavedQuestion);
    EXPECT_EQ(window->Editor.font().FontFileName(), "NEXT.DAT");
    EXPECT_FALSE(window->Editor.isModified());
    EXPECT_TRUE(QTest::qWaitFor([this] { return recoveryFiles().isEmpty(); }, 2000));
}

} // namespace
