/*
 * Puts an Action into one line of English that tells what the user does, where and with which
 * file. Action::describe chooses by the action's kind and prints just the fields that have a
 * meaning for it, while the small functions before it turn the enumerations into words. Nothing is
 * changed on the way, so an action can be described before or after it is carried out.
 */
#include "ActionGenerator.h"

#include <QKeySequence>

#include <sstream>

namespace {

// Whatever is neither left nor right is called middle, so this is for actions that have a button.
// A move has none and does not ask.
std::string buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

// The last enumerator breaks out to the final return and there is no default, so a compiler can
// warn when a new target is left out here. The next two functions are built the same way.
std::string targetName(Target target)
{
    switch (target) {
    case Target::Matrix:
        return "the matrix";
    case Target::WidthSlider:
        return "the width slider";
    case Target::HeightSlider:
        return "the height slider";
    case Target::Inert:
        break;
    }
    return "no control";
}

// The words match what the generator makes: a too tall font has a height of 17 or more, and an
// unwritable file is a save into a folder that is not there.
std::string fileKind(Action::File file)
{
    switch (file) {
    case Action::File::Font:
        return "a good font";
    case Action::File::Saved:
        return "a saved font";
    case Action::File::Truncated:
        return "a truncated file";
    case Action::File::TooTall:
        return "a font taller than 16";
    case Action::File::TooLarge:
        return "a file over 16 MiB";
    case Action::File::Folder:
        return "a folder";
    case Action::File::Missing:
        return "a missing file";
    case Action::File::Unwritable:
        return "a folder that does not exist";
    case Action::File::Cancelled:
        break;
    }
    return "no file";
}

std::string answerName(Action::Answer answer)
{
    switch (answer) {
    case Action::Answer::Save:
        return "save";
    case Action::Answer::Discard:
        return "don't save";
    case Action::Answer::Cancel:
        return "cancel";
    case Action::Answer::Escape:
        break;
    }
    return "Escape";
}

} // namespace

std::string Action::describe() const
{
    std::ostringstream out;
    const auto point = [](QPoint p) {
        std::ostringstream text;
        text << '(' << p.x() << ", " << p.y() << ')';
        return text.str();
    };
    // Key and modifiers are joined into one sequence, so Qt::Key_Z with Ctrl reads as Ctrl+Z. It
    // is made for all kinds, though only those with a key print it.
    const std::string keyName = QKeySequence(key | modifiers).toString().toStdString();
    switch (kind) {
    case Kind::Press:
        out << "press " << buttonName(button) << " at " << point(at) << " over " << targetName(target);
        break;
    case Kind::Move:
        // The target here is what lies under the pointer, which during a drag may differ from the
        // control the drag began on.
        out << "move to " << point(at) << " over " << targetName(target);
        break;
    case Kind::Release:
        out << "release " << buttonName(button) << " at " << point(at);
        break;
    case Kind::DoubleClick:
        out << "double click " << buttonName(button) << " at " << point(at);
        break;
    case Kind::ListClick:
        out << "click the list at " << point(at);
        break;
    case Kind::ListKey:
        out << "key " << keyName << " in the list";
        break;
    case Kind::ListWheel:
        out << "wheel " << point(wheel) << " over the list";
        break;
    case Kind::SliderKey:
        out << "key " << keyName << " on " << targetName(target);
        break;
    case Kind::SliderWheel:
        out << "wheel " << point(wheel) << (inverted ? " inverted" : "") << " on " << targetName(target);
        break;
    case Kind::Load:
        // Whether the editor asks about unsaved changes is not known here, so the answer is worded
        // as a condition. A line may read "if asked: save to S0.DAT; load a missing file
        // MISSING.DAT".
        out << (byKey ? "[Ctrl+O] " : "") << "if asked: " << answerName(answer);
        if (answer == Answer::Save)
            out << (saveFile == File::Cancelled ? " then cancel saving" : " to " + saveName.toStdString());
        out << "; ";
        if (file == File::Cancelled) {
            out << "cancel loading";
            break;
        }
        out << "load " << fileKind(file) << " " << name.toStdString();
        // Bytes come with files made for this very action. A saved, missing or folder target has
        // none, and the size is left out.
        if (!bytes.empty())
            out << " of " << bytes.size() << " bytes";
        // Set for a good new font but not for a truncated one, which shows its size alone. The
        // height is cast to int because a stream would print a byte as a character.
        if (font)
            out << ", height " << int(font->FontHeight) << ", trailer " << font->TrailerCount();
        break;
    case Kind::Save:
        out << (byKey ? "[Ctrl+S] " : "") << (file == File::Cancelled ? "cancel saving " : "save ")
            << name.toStdString();
        break;
    case Kind::Undo:
    case Kind::Redo:
    case Kind::GlyphKey:
        out << "key " << keyName << (kind == Kind::GlyphKey ? " (" + operationName(operation) + ")" : "");
        break;
    // The target tells the two menus apart: the matrix opens its own with Ctrl, and any other
    // value means the list.
    case Kind::GlyphMenu:
        out << (target == Target::Matrix ? "Ctrl+right click the matrix at " : "right click the list at ")
            << point(at) << ", " << (dismissed ? "Escape" : "choose " + operationName(operation));
        break;
    }
    return out.str();
}

