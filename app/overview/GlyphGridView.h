#pragma once

#include "EditorLook.h"
#include "GlyphSelection.h"

#include <QColor>
#include <QTextLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class FontEditor;
class QPainter;

// The 94 glyphs of the open font as cells in rows, in code order as the companion's PNG sheet lays
// them out (code c at column c mod 16 of row c / 16 - 2 when there are 16 columns), or in the
// order of the font's map (codesInMapOrder) from the first cell on. Each cell shows
// the glyph's 16 x height pixels at a scale, the columns at and beyond its width shaded, and below
// them its code and character. It follows the model's signals itself, repainting only the cells
// that changed; what the user does with the cells is handed on through its signals.
class GlyphGridView : public QWidget {
    Q_OBJECT

public:
    static constexpr int MinScale = 1;
    static constexpr int MaxScale = 8;
    static constexpr int MostColumns = 16;
    static constexpr int FewestColumns = 8;

    explicit GlyphGridView(const FontEditor& editor, QWidget* parent = nullptr);

    int scale() const { return Scale_; }
    void setScale(int scale);
    // The cells in the order of the font's map rather than by code; without a map, by code.
    bool mapOrder() const { return MapOrder_; }
    void setMapOrder(bool mapOrder);
    // The glyphs as the cells show them, first to last.
    const std::vector<int>& shownOrder() const { return Order_; }
    QColor litColour() const { return LitColour_; }
    void setLitColour(const QColor& colour);

    int columns() const { return Columns_; }
    QSize cellSize() const { return CellSize_; }
    // Where a glyph's cell is, and the glyph whose cell holds a point (-1 for none).
    QRect cellRect(int glyph) const;
    int glyphAt(const QPoint& point) const;
    // Where the glyph's pixels are drawn within its cell: 16 x height squares of the scale's size.
    QRect pixelBox(int glyph) const;

    std::vector<int> selectedGlyphs() const { return Selection_.glyphs(); }
    void selectAll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user made this glyph the current one (a click, a key, a typed character).
    void currentGlyphChosen(int glyph);
    // A cell dragged onto another: a copy, or with Ctrl held at the drop an exchange.
    void glyphDropped(int from, int to, bool exchange);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintCell(QPainter& painter, int glyph) const;
    // The label under a glyph's pixels, placed as QPainter::drawText(rect, Qt::AlignCenter, text)
    // places it, from a layout kept between paints: a repaint of every cell shapes no text.
    void drawLabel(QPainter& painter, const QRect& rect, int glyph) const;
    // Forgets the labels' layouts, for another face or character map.
    void forgetLabels();
    // By code, cells are laid out from slot 1: slot 0 is the space, which the font has no glyph
    // for; in the map's order from slot 0.
    QRect slotRect(int slot) const;
    int slotCount() const { return int(SlotGlyph_.size()); }
    // The order of the cells as the font's map and the choice of order say now.
    void arrangeCells();
    int pixelRows() const;
    // The cell's size at the scale, the font's height and the widget's face.
    QSize measureCell() const;
    // The cell measured again, and the number of columns that fit the width, kept within the
    // fewest and the most.
    void relayout();
    void repaintGlyphs(const std::vector<int>& glyphs);
    void repaintSelectionChange(const std::vector<int>& before);
    // Makes a glyph current as the user asked; the selection is already what it should be.
    void choose(int glyph);
    void followCurrentGlyph(int glyph);
    // The glyph that a typed text stands for: a letter of the font's map, else its own code.
    int glyphForText(const QString& text) const;

    const FontEditor& Editor_;
    int Scale_ = 2;
    int Columns_ = MostColumns;
    // Kept, not measured at each use: measuring the label's text shapes it, and a paint of the
    // grid asks for the cell's size several times a cell.
    QSize CellSize_;
    mutable std::vector<std::unique_ptr<QTextLayout>> Labels_;
    QColor LitColour_ = EditorLook::litColour();
    GlyphSelection Selection_;
    bool MapOrder_ = false;
    // The glyphs first to last, the glyph of each slot (-1 for the space's), and the slot of each glyph.
    std::vector<int> Order_;
    std::vector<int> SlotGlyph_;
    std::array<int, GlyphCount> GlyphSlot_{};
    int ShownCurrent_ = -1;
    // Set while the user's own choice is handed to the model, which then tells this view again.
    bool Choosing_ = false;
    // A press on a cell that may become a drag, and the cell a drag is over.
    int PressedGlyph_ = -1;
    QPoint PressPosition_;
    bool Dragging_ = false;
    int DropTarget_ = -1;
};
