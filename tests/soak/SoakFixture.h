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
    // A dialog the soak does not expect would otherwise wait for an answer for ever.
    std::optional<UnansweredDialogGuard> guard;
};
