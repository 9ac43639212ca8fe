#include "SoakFixture.h"

#include "TForm1.h"
#include "Texts.h"
#include "FontFormat.h"
#include "DialogDriver.h"
#include "FileBytes.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QString lastLogLine(const TForm1& window)
{
    return window.Memo->document()->lastBlock().text();
}

} // namespace

bool Soak::answerQuestion(const Action& action, std::function<void()> afterwards,
                          std::shared_ptr<ShownMessageBox>& box)
{
    switch (action.answer) {
    case Action::Answer::Save: {
        const QString path = action.saveFile == Action::File::Cancelled ? QString() : pathOf(action.saveName);
        const bool goesOn = action.saveFile == Action::File::Saved;
        box = answerNextMessageBox(Texts::SaveAnswer, [path, goesOn, afterwards] {
            answerNextFileDialog(path, goesOn ? afterwards : std::function<void()>());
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
    shown.sort();
    QStringList wanted = buttons;
    wanted.sort();
    if (shown != wanted)
        return "the question offers '" + box.buttons.join(QStringLiteral("', '")).toStdString() + "'";
    return {};
}

std::string Soak::checkSave(Action::File file, const QString& name)
{
    if (file == Action::File::Cancelled)
        return {};
    model->logged(2);
    if (file == Action::File::Unwritable)
        return {};
    model->saved();
    const auto bytes = bytesIfReadable(pathOf(name));
    if (!bytes)
        return "the save left no readable file";
    if (*bytes != writeFont(documentOf(model->document())))
        return "the saved file differs from writeFont of the expected document";
    if (*bytes != fontFileBytes(model->document()))
        return "the saved file differs from the font file layout of the expected document";
    saved[name] = model->document();
    return {};
}

std::string Soak::load(const Action& action)
{
    const QString path = pathOf(action.name);
    switch (action.file) {
    case Action::File::Font:
    case Action::File::Truncated:
    case Action::File::TooTall:
    case Action::File::TooLarge:
        writeWholeFile(path, action.bytes);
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
    const QString title = model->listFilled() ? QLatin1Char('{') + QString::fromStdString(model->document().FontFileName)
                                                    + QLatin1Char('}')
                                              : Texts::AppTitle;
    bool goesOn = true;
    std::shared_ptr<ShownMessageBox> box;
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
        if (action.answer == Action::Answer::Save)
            if (std::string problem = checkSave(action.saveFile, action.saveName); !problem.empty())
                return "saving from the question: " + problem;
        if (!goesOn)
            return {};
    }
    const std::string name = action.name.toStdString();
    switch (action.file) {
    case Action::File::Font:
        model->loaded(*action.font, name, folderName());
        break;
    case Action::File::Saved:
        model->loaded(saved.at(action.name), name, folderName());
        break;
    case Action::File::Folder:
    case Action::File::Cancelled:
        return {};
    default:
        model->logged(1);
        return {};
    }
    const QString last = lastLogLine(*window);
    return last == Texts::LoadFinished ? std::string() : "the load ended with the log line " + last.toStdString();
}

std::string Soak::save(const Action& action)
{
    answerNextFileDialog(action.file == Action::File::Cancelled ? QString() : pathOf(action.name));
    if (action.byKey)
        QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
    else
        clickButton(window->Button2);
    if (!reactivateWindow())
        return "the window did not become active again after the save";
    if (std::string problem = checkSave(action.file, action.name); !problem.empty())
        return problem;
    if (action.file == Action::File::Cancelled)
        return {};
    const QString expected = action.file == Action::File::Saved ? Texts::SaveFinished : Texts::SaveFailed;
    const QString last = lastLogLine(*window);
    return last == expected ? std::string() : "the save ended with the log line " + last.toStdString();
}
