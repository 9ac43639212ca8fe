/*
 * Plays the load and save actions on the real window and checks the dialogs, files and log lines
 * that come of them. The answers are armed before the key or click that brings a dialog up, and an
 * answer whose dialog depends on an earlier one is armed from that one's callback. Once the window
 * is active again, the question is checked, then the saved bytes, and the model is told step by
 * step. ownFileRewritten links the actions: a load that writes the font's own file sets it, and
 * the next successful load or save clears it.
 */
#include "SoakFixture.h"

#include "TForm1.h"
#include "Texts.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// An empty log still has one block, so this gives an empty string then and needs no check of its
// own.
QString lastLogLine(const TForm1& window)
{
    return window.Memo->document()->lastBlock().text();
}

} // namespace

// Predicts from ownFileRewritten or the disk whether the replace question will come, so it must
// run before the save it prepares for and while the file is still as that save will find it.
bool Soak::answerReplaceQuestion(bool inPlace, const QString& name, bool replace, std::function<void()> afterwards)
{
    // A save in place is asked about after the soak wrote the own file. A name from the dialog is
    // asked about if that file exists, unless it is the font's own file.
    const bool asked = inPlace ? ownFileRewritten : QFileInfo::exists(pathOf(name)) && name != ownFile();
    if (!asked) {
        // With no message box to run the callback, what follows has to be armed right here.
        if (afterwards)
            afterwards();
        return true;
    }
    // A No ends the save, so the follow-up is dropped: an answer armed for a dialog that never
    // comes would be left for a later one.
    answerNextMessageBox(replace ? Texts::YesAnswer : Texts::NoAnswer, replace ? afterwards : std::function<void()>());
    // After a refused name the file dialog is expected once more and is cancelled with an empty
    // path. A save in place had no dialog to go back to.
    if (!replace && !inPlace)
        answerNextFileDialog(QString());
    return replace;
}

// The result is a forecast made before the question is shown. The box is handed out so that load()
// can check afterwards what it showed.
bool Soak::answerQuestion(const Action& action, std::function<void()> afterwards,
                          std::shared_ptr<ShownMessageBox>& box)
{
    switch (action.answer) {
    case Action::Answer::Save: {
        // "Сохранить" saves in place; a font without a file of its own asks for a name first. A
        // rewritten own file is kept: the file about to be loaded may be that one.
        if (!ownFile().isEmpty()) {
            // With the flag set, the replace question is answered No and the load stops there.
            // Without it, no such question comes and the callback arms the open dialog at once.
            bool goesOn = !ownFileRewritten;
            box = answerNextMessageBox(Texts::SaveAnswer, [this, afterwards] { answerReplaceQuestion(true, ownFile(), false, afterwards); });
            return goesOn;
        }
        const QString path = action.saveFile == Action::File::Cancelled ? QString() : pathOf(action.saveName);
        // A cancelled or failed save keeps the unsaved changes, so the open dialog must not be
        // expected after it.
        const bool goesOn = action.saveFile == Action::File::Saved;
        // Everything is captured by value because the callbacks run after this method has
        // returned.
        box = answerNextMessageBox(Texts::SaveAnswer, [this, path, goesOn, afterwards, name = action.saveName] {
            answerNextFileDialog(path, [this, goesOn, afterwards, name] {
                if (goesOn)
                    answerReplaceQuestion(false, name, true, afterwards);
            });
        });
        return goesOn;
    }
    case Action::Answer::Discard:
        box = answerNextMessageBox(Texts::DiscardAnswer, afterwards);
        return true;
    case Action::Answer::Cancel:
        box = answerNextMessageBox(Texts::CancelAnswer);
        return false;
    case Action::Answer::Escape:
        box = answerNextMessageBox(EscapeKey);
        return false;
    }
    return false;
}

// Reports the first difference found. Whether the box was seen comes first, as its other fields
// say nothing until it was shown.
std::string Soak::checkQuestion(const ShownMessageBox& box, const QString& title)
{
    if (!box.seen)
        return "no question about the unsaved changes came";
    if (box.text != Texts::UnsavedQuestion)
        return "the question reads '" + box.text.toStdString() + "'";
    if (box.title != title)
        return "the question is captioned '" + box.title.toStdString() + "' instead of '" + title.toStdString() + "'";
    const QStringList buttons{Texts::SaveAnswer, Texts::DiscardAnswer, Texts::CancelAnswer};
    QStringList shown = box.buttons;
    // Both lists are sorted because the platform's style decides the order of the buttons; the set
    // of buttons is what counts.
    shown.sort();
    QStringList wanted = buttons;
    wanted.sort();
    if (shown != wanted)
        return "the question offers '" + box.buttons.join(QStringLiteral("', '")).toStdString() + "'";
    return {};
}

// Serves save() as well as a save made from the question. A cancelled save must leave no trace, so
// the model is told nothing.
std::string Soak::checkSave(Action::File file, const QString& name)
{
    if (file == Action::File::Cancelled)
        return {};
    // A failed save logs three lines where a good one logs two, and the model's document stays
    // unsaved.
    if (file == Action::File::Unwritable) {
        // The reason follows the failure on a line of its own.
        model->logged(3);
        return {};
    }
    model->logged(2);
    // The model learns of the save before the bytes are compared, so the comparison is with its
    // document as it stands after the save.
    model->saved(name.toStdString());
    ownFileRewritten = false;
    const auto bytes = bytesIfReadable(pathOf(name));
    if (!bytes)
        return "the save left no readable file";
    if (*bytes != writeFont(documentOf(model->document())))
        return "the saved file differs from writeFont of the expected document";
    if (*bytes != fontFileBytes(model->document()))
        return "the saved file differs from the font file layout of the expected document";
    // Reached when both comparisons held, so a later load of this name can expect exactly this
    // document.
    saved[name] = model->document();
    return {};
}

// Prepares the file, arms the answers, triggers the load and then follows the same path in the
// model. A save made from the question has to be checked before model->loaded() replaces the
// document it wrote.
std::string Soak::load(const Action& action)
{
    const QString path = pathOf(action.name);
    switch (action.file) {
    case Action::File::Font:
    case Action::File::Truncated:
    case Action::File::TooTall:
    case Action::File::TooLarge:
        writeWholeFile(path, action.bytes);
        // The flag is kept once set: writing some other file afterwards does not make the own file
        // current again.
        ownFileRewritten = ownFileRewritten || action.name == ownFile();
        break;
    case Action::File::Folder:
        QDir(folder.path()).mkpath(action.name);
        break;
    default:
        break;
    }
    const QString chosen = action.file == Action::File::Cancelled ? QString() : path;
    // A folder chosen in the dialog opens in it instead of ending it; the user then cancels.
    const bool intoFolder = action.file == Action::File::Folder;
    const auto answerOpenDialog = [chosen, intoFolder] {
        answerNextFileDialog(chosen, intoFolder ? [] { answerNextFileDialog(QString()); } : std::function<void()>());
    };
    const bool asked = model->modified();
    // The caption is taken before loadedName changes. After loading a file named a.fnt it is
    // {a.fnt}; before the first load it is the plain application title.
    const QString title = model->listFilled() ? QLatin1Char('{') + loadedName + QLatin1Char('}') : Texts::AppTitle;
    bool goesOn = true;
    std::shared_ptr<ShownMessageBox> box;
    // With a question due, the open dialog's answer waits in the callback, since a save dialog may
    // come up in between.
    if (asked)
        goesOn = answerQuestion(action, answerOpenDialog, box);
    else
        answerOpenDialog();
    if (action.byKey)
        QTest::keyClick(keyTarget(), Qt::Key_O, Qt::ControlModifier);
    else
        clickButton(window->Button1);
    if (!reactivateWindow())
        return "the window did not become active again after the load";

    if (asked) {
        if (std::string problem = checkQuestion(*box, title); !problem.empty())
            return problem;
        ++answers[std::size_t(action.answer)];
        if (action.answer == Action::Answer::Save) {
            const bool inPlace = !ownFile().isEmpty();
            // A save in place that was refused wrote nothing, so checkSave treats it like a
            // cancelled dialog.
            const Action::File file = inPlace ? (goesOn ? Action::File::Saved : Action::File::Cancelled) : action.saveFile;
            if (std::string problem = checkSave(file, inPlace ? ownFile() : action.saveName); !problem.empty())
                return "saving from the question: " + problem;
        }
        if (!goesOn)
            return {};
    }
    const std::string name = action.name.toStdString();
    switch (action.file) {
    case Action::File::Font:
        model->loaded(*action.font, name, folderName());
        ownFileRewritten = false;
        loadedName = action.name;
        break;
    case Action::File::Saved:
        // The expected document is the one checkSave stored under this name; at() throws if the
        // name was never saved.
        model->loaded(saved.at(action.name), name, folderName());
        ownFileRewritten = false;
        loadedName = action.name;
        break;
    case Action::File::Folder:
    case Action::File::Cancelled:
        return {};
    default:
        // A refused file adds one log line and leaves the document, loadedName and
        // ownFileRewritten as they were.
        model->logged(1);
        return {};
    }
    const QString last = lastLogLine(*window);
    return last == Texts::LoadFinished ? std::string() : "the load ended with the log line " + last.toStdString();
}

std::string Soak::save(const Action& action)
{
    // Ctrl+S writes the font's own file in place; the button, and Ctrl+S before the first load,
    // ask for a name.
    const bool inPlace = action.byKey && !ownFile().isEmpty();
    // In place there is no dialog to cancel or to give an unwritable name, so the action's own
    // file kind and name are ignored.
    const Action::File file = inPlace ? Action::File::Saved : action.file;
    const QString name = inPlace ? ownFile() : action.name;
    if (inPlace) {
        answerReplaceQuestion(true, name, true, {});
    } else {
        const bool chosen = file != Action::File::Cancelled;
        // The replace question depends on the name chosen, so it is armed once the dialog has been
        // answered.
        answerNextFileDialog(chosen ? pathOf(name) : QString(), [this, chosen, name] {
            if (chosen)
                answerReplaceQuestion(false, name, true, {});
        });
    }
    if (action.byKey)
        QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
    else
        clickButton(window->Button2);
    if (!reactivateWindow())
        return "the window did not become active again after the save";
    if (std::string problem = checkSave(file, name); !problem.empty())
        return problem;
    if (file == Action::File::Cancelled)
        return {};
    const QString expected = file == Action::File::Saved ? Texts::SaveFinished : Texts::SaveFailed;
    const QTextBlock lastBlock = window->Memo->document()->lastBlock();
    // After a failure the last line holds the reason, so the verdict stands one block above it.
    const QString last = file == Action::File::Saved ? lastBlock.text() : lastBlock.previous().text();
    return last == expected ? std::string() : "the save ended with the log line " + last.toStdString();
}
