#pragma once

#include "ShadowEditor.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// One thing the user does. Mouse positions are in window coordinates.
struct Action {
    enum class Kind {
        Press, Move, Release, DoubleClick, ListClick, ListKey, ListWheel, SliderKey, SliderWheel, Load, Save,
        Undo, Redo, GlyphKey, GlyphMenu
    };
    static constexpr int KindCount = 15;
    // What a load offers the editor, or that the user cancels the dialog; a save can also go to a
    // folder that does not exist.
    enum class File { Font, Saved, Truncated, TooTall, TooLarge, Folder, Missing, Cancelled, Unwritable };
    static constexpr int FileCount = 9;
    // How the user answers the question about unsaved changes.
    enum class Answer { Save, Discard, Cancel, Escape };

    Kind kind = Kind::Move;
    // Under the pointer for mouse input; the slider for slider keys and wheel; for a glyph menu the
    // matrix (opened with Ctrl and the right button) or no control (the list's, by the right button).
    Target target = Target::Inert;
    // For mouse input: what the gesture it belongs to pressed first.
    Target gesture = Target::Inert;
    Qt::MouseButton button = Qt::NoButton;
    QPoint at;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    GlyphOperation operation = GlyphOperation::Copy;
    // A glyph menu closed with Escape instead.
    bool dismissed = false;
    // A load or save by its shortcut instead of its button.
    bool byKey = false;
    // For a load over unsaved changes: the answer, and for "save" the file the save dialog gets.
    Answer answer = Answer::Discard;
    File saveFile = File::Saved;
    QString saveName;
    QPoint wheel;
    bool inverted = false;
    File file = File::Font;
    // The file in the scratch folder, and for a load what it holds.
    QString name;
    std::vector<std::uint8_t> bytes;
    std::optional<ShadowFont> font;

    // The action in words, for failure messages and traces.
    std::string describe() const;
};

struct WindowGeometry {
    QRect matrix;
    QRect widthSlider;
    QRect heightSlider;
    QRect listViewport;
    // Where the pointer may go: the window and well beyond its left and top edges.
    QRect reach;
    // What a press at a point lands on; none where a random press is unwanted (buttons, list, log).
    std::function<std::optional<Target>(QPoint)> targetAt;
};

inline constexpr int SaveSlots = 4;
inline constexpr int FontSlots = 6;

// A seeded, endless and reproducible stream of user actions. It keeps track of the buttons held,
// so that every gesture is one a mouse can make and ends before the keyboard or a dialog is used.
class ActionGenerator {
public:
    ActionGenerator(std::uint64_t seed, WindowGeometry geometry);
    // mayChange says whether a slider may be changed now: the soak starts a slider's run of
    // changes only where it cannot merge with an older step, so that no merge depends on time.
    Action next(const std::function<bool(Target)>& mayChange);
    bool holding() const { return held_ != Qt::NoButton; }

private:
    int pick(int low, int high);
    bool chance(int perMille) { return pick(0, 999) < perMille; }
    QPoint pointIn(const QRect& rect);
    QPoint pressPoint(Target target);
    QPoint heldPoint();
    Qt::MouseButton anyButton();
    Action mouse(Action::Kind kind, Qt::MouseButton button, QPoint at);
    Action idle(const std::function<bool(Target)>& mayChange);
    Action glyphKey();
    Action glyphMenu();
    // Where a save goes; remembered for loading it again only where the save surely happens.
    void saveTarget(Action::File& file, QString& name, bool remember);
    Action held();
    Action load();
    Action save();
    ShadowFont randomFont();

    std::mt19937_64 random_;
    WindowGeometry geometry_;
    Qt::MouseButtons held_;
    Target grabbed_ = Target::Inert;
    QPoint pressedAt_;
    std::vector<int> savedSlots_;
};
