#pragma once

#include "TiSlider.h"
#include "ActionGenerator.h"
#include "ShadowEditor.h"
#include "DialogDriver.h"
#include "UnansweredDialogGuard.h"
#include "WindowFixture.h"

#include <QDir>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The real window, driven by the soak's actions, beside the model of what it must do.
class Soak : public WindowFixture {
protected:
    void SetUp() override;

    // Does what the action says to the window and tells the model; a problem seen on the way, or empty.
    std::string perform(const Action& action);
    std::string performOnly(const Action& action);

    std::string mouse(const Action& action);
    std::string listKey(int key);
    std::string keys(const Action& action);
    std::string glyphMenu(const Action& action);
    std::string load(const Action& action);
    std::string save(const Action& action);
    // Arms the answers to the question about unsaved changes and to what follows it. False when
    // the load goes no further than the question.
    bool answerQuestion(const Action& action, std::function<void()> afterwards, std::shared_ptr<ShownMessageBox>& box);
    // What the question showed, against the text, the caption and the buttons it must have.
    std::string checkQuestion(const ShownMessageBox& box, const QString& title);
    // Checks what the save dialog's file holds or what the log says of a failed save.
    std::string checkSave(Action::File file, const QString& name);
    // The font's own file, which a save in place writes; empty before the first load.
    QString ownFile() const { return QString::fromStdString(model->document().FontFileName); }
    // Arms the answer to the question a save asks before it replaces a file: a save in place over
    // a file the soak wrote meanwhile, or a save dialog given another existing file. True when
    // the save goes on.
    bool answerReplaceQuestion(bool inPlace, const QString& name, bool replace, std::function<void()> afterwards);

    // Where typed keys go: the window's focus widget, as when it is active.
    QWidget* keyTarget() const;
    TiSlider* slider(Target target) const { return target == Target::WidthSlider ? window->iSlider : window->iSliderY; }
    std::string folderName() const { return QDir(folder.path()).absolutePath().toStdString(); }

    std::optional<ShadowEditor> model;
    std::optional<WindowGeometry> geometry;
    // What each file saved so far holds, for loading it again.
    std::map<QString, ShadowFont> saved;
    // How the question about unsaved changes was answered, by answer.
    std::array<qulonglong, 4> answers{};
    // The soak wrote the font's own file since the editor last read or wrote it.
    bool ownFileRewritten = false;
    // The name of the file loaded last, which the application's title shows until the next load.
    QString loadedName;
    // A dialog the soak does not expect would otherwise wait for an answer for ever.
    std::optional<UnansweredDialogGuard> guard;
};
