#pragma once

#include "GlyphPiece.h"
#include "GlyphShapes.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FontEditor;
class TracingSample;
struct DeviceAxis;

enum class CanvasTool { Pencil, Line, Rectangle, Fill, Selection };

// The current glyph's 16 x 16 cells at a chosen size, with the width guide, the rows the file
// does not keep shaded, and the drawing tools. It shows the editor's font and hands every change
// to the editor, so that it shows the same as every other window at all times.
class GlyphCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int SmallestCell = 8;
    static constexpr int LargestCell = 48;

    explicit GlyphCanvas(FontEditor& editor, QWidget* parent = nullptr);
    ~GlyphCanvas() override;

    int cellSize() const { return cellSize_; }
    void setCellSize(int pixels);
    // One step up or down the list of sizes.
    void zoomIn();
    void zoomOut();

    CanvasTool tool() const { return tool_; }
    void setTool(CanvasTool tool);

    const std::optional<CellBox>& selection() const { return selection_; }

    // The font to trace over: under the current glyph, the cells where it draws the character of
    // the current slot (through the font's map) show lighter, never as the glyph's pixels.
    void setSample(std::unique_ptr<TracingSample> sample);
    const TracingSample* sample() const { return sample_.get(); }
    // How the sample draws the current slot's character, in the glyph's 16 rows; none without a
    // sample or when it lacks the character.
    std::optional<GlyphRecord> underlay() const;
    // The underlay's pixels within the font's height into the current glyph, as one step; its
    // width stays.
    void transferSample();
    static QColor underlayColour();

    // The cell under a position in the widget; off the grid when the position is.
    Cell cellAt(QPointF position) const;
    QRect cellRect(Cell cell) const;
    // Where the width guide of a width is drawn: the grid line after the glyph's last column.
    int guideX(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The selection, or the whole glyph when there is none, onto the clipboard.
    void copySelection() const;
    // The clipboard under the pointer when it is over the canvas, else at the selection, else at
    // the top left; what was pasted is left selected.
    void paste();

signals:
    void cellSizeChanged(int pixels);
    // Also when a paste picks the selection for what it pasted.
    void toolChanged(CanvasTool tool);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Stroke, Shape, Guide, Selecting, MovingSelection };

    // The top left corner of the grid: the grid is centred in whatever room the widget has.
    QPoint gridOrigin() const;
    int pitch() const { return cellSize_ + 1; }
    DeviceAxis columnAxis(qreal ratio) const;
    DeviceAxis rowAxis(qreal ratio) const;
    // The room the numbers take left of and above the grid, measured once for each font.
    int labelWidth() const { return labelRoom_.width(); }
    int labelHeight() const { return labelRoom_.height(); }
    void measureLabels();
    // The glyph as the drag under way would leave it: what is painted.
    GlyphRecord shownGlyph() const;
    int shownWidth() const;
    void paintGrid(QPainter& painter, const QRect& exposed, const GlyphRecord& glyph) const;
    void paintGuides(QPainter& painter) const;
    void paintLabels(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;

    void glyphsChanged(const std::vector<int>& glyphs);
    // The drag under way can no longer get its release: a stroke keeps what it painted, anything
    // else is dropped.
    void pressLost();
    void finishDrag(QPointF position, Qt::KeyboardModifiers modifiers);
    Cell clampedCellAt(QPointF position) const;
    // The width a drag of the guide to this position sets.
    int guideWidthAt(QPointF position) const;
    bool onGuide(QPointF position) const;
    // The offset of a moved selection that keeps it on the grid.
    Cell selectionOffset(QPointF position) const;

    // One named step that changes the current glyph; true when it changed anything.
    bool changeGlyph(const QString& stepName, const std::function<GlyphRecord(const GlyphRecord&)>& change);
    void moveSelection(int rows, int cols);
    void clearSelection();
    void dropSelection();

    FontEditor& editor_;
    QFont labelFont_;
    QSize labelRoom_;
    // The width of the widest number, "16".
    int numberWidth_ = 0;
    int cellSize_ = 24;
    CanvasTool tool_ = CanvasTool::Pencil;
    Drag drag_ = Drag::None;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    bool dragLights_ = true;
    Cell pressCell_;
    Cell lastCell_;
    bool constrained_ = false;
    int guideWidth_ = 0;
    Cell moveOffset_;
    std::optional<CellBox> selection_;
    // The cell the pointer is over, for a paste.
    std::optional<Cell> hoverCell_;
    std::unique_ptr<TracingSample> sample_;
};
