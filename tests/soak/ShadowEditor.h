#pragma once

#include "FontDocument.h"
#include "ShadowGlyphOperations.h"
#include "ShadowHistory.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The soak's own plain copy of a font, kept apart from the document class it checks.
struct ShadowFont {
    GlyphTable FontTable{};
    std::uint8_t FontHeight = 0;
    std::vector<std::uint8_t> TrailerBuffer;
    std::string FontFileName;
    std::string WorkingDir;

    std::size_t TrailerCount() const { return TrailerBuffer.size(); }
    bool operator==(const ShadowFont&) const = default;
};

// What a press at a point of the window lands on, as far as the soak is concerned.
enum class Target { Matrix, WidthSlider, HeightSlider, Inert };

// Where the controls sit in the window, and how many pixels of a drag make one unit of a slider.
struct Placement {
    QPoint matrix;
    QPoint widthSlider;
    QPoint heightSlider;
    double pixelsPerUnit = 0;
};

// The editor as the rules say it must be after each user action: the document, the selection,
// the sliders, the size caption, the painting state, the history and whether the font has unsaved
// changes. It is told the user's input, never the window's reaction to it.
class ShadowEditor {
public:
    ShadowEditor(const Placement& placement, const std::string& workingDir);

    // Mouse input in window coordinates, routed as Qt routes it: the widget under the first press
    // gets every event until the last button is up. `under` is what lies below the pointer.
    // A press or release away from the pointer's last place comes after a move there; a move to
    // where the pointer already is reaches no widget.
    void press(Target under, Qt::MouseButton button, QPoint at);
    void move(Target under, QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    // After a click in a popup menu, where the pointer is lies outside the window.
    void pointerLeft() { pointer_.reset(); }

    // The list's current row after a click or key; the window shows a glyph only when it changes.
    void selectRow(int row);
    void sliderKey(Target slider, int key);
    void sliderWheel(Target slider, QPoint angleDelta, bool inverted);

    void undo();
    void redo();
    void operate(GlyphOperation operation);
    // Whether a change of the slider now would merge with the last step of the history.
    bool sliderWouldMerge(Target slider) const;

    void loaded(const ShadowFont& file, const std::string& name, const std::string& folder);
    // A save that wrote the font to that file, which is the font's from then on.
    void saved(const std::string& name);
    void logged(int lines) { logLines_ += lines; }

    const ShadowFont& document() const { return document_; }
    bool listFilled() const { return listFilled_; }
    int selected() const { return selected_; }
    double widthPosition() const { return width_.position; }
    double heightPosition() const { return height_.position; }
    const QString& caption() const { return caption_; }
    bool drawing() const { return drawing_; }
    bool paintValue() const { return paintValue_; }
    int logLines() const { return logLines_; }
    bool modified() const { return history_.modified(); }
    const ShadowHistory& history() const { return history_; }
    std::size_t historySteps() const { return history_.count(); }
    std::size_t historyIndex() const { return history_.index(); }

private:
    struct Slider {
        Target which;
        double position;
        bool dragging = false;
        QPoint dragStart{};
        double dragStartPosition = 0;
        int wheelRemainder = 0;
    };
    struct Cell {
        int row;
        int col;
        bool operator==(const Cell&) const = default;
    };

    Slider& slider(Target which) { return which == Target::WidthSlider ? width_ : height_; }
    QPoint localTo(Target receiver, QPoint at) const;
    void deliverPress(Target receiver, Qt::MouseButton button, QPoint local);
    void deliverMove(Target receiver, QPoint local);
    void deliverRelease(Target receiver, Qt::MouseButton button, QPoint local);
    void paint(Cell cell);
    void endStroke();
    void applyStep(const ShadowHistory::Step& step, bool after);
    void showGlyph(int glyph);
    void setPosition(Slider& s, double position);
    void positionChanged(Slider& s);

    Placement placement_;
    ShadowFont document_;
    bool listFilled_ = false;
    int selected_ = -1;
    Slider width_{Target::WidthSlider, 1.0};
    Slider height_{Target::HeightSlider, 10.0};
    QString caption_;
    bool showing_ = false;
    bool drawing_ = false;
    bool paintValue_ = false;
    std::array<std::optional<Cell>, 3> pressedCell_;
    Qt::MouseButtons held_;
    Target grabber_ = Target::Inert;
    std::optional<QPoint> pointer_;
    int logLines_ = 0;
    ShadowHistory history_;
    // The selected glyph as it was when the stroke under way began.
    std::optional<GlyphRecord> strokeStart_;
    // What the window's own clipboard form holds: the rows and the width of the glyph copied.
    std::optional<GlyphRecord> clipboard_;
};

// The bytes of a font file holding the document, written here independently of the editor.
std::vector<std::uint8_t> fontFileBytes(const ShadowFont& font);

// What reading a file of the document gives: the rows it holds, the codes the reader sets.
ShadowFont asReadBack(ShadowFont font);

// What the editor's document holds, in the soak's own terms, and back.
ShadowFont shadowOf(const FontDocument& document);
FontDocument documentOf(const ShadowFont& font);

// The first difference between two fonts, or empty when they are equal.
std::string differenceBetween(const ShadowFont& actual, const ShadowFont& expected);
