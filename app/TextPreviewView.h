#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

class FontDocument;

// One line of text set in the open font the way the game sets it. Each glyph is drawn with all
// 16 columns of the font's rows (rows at or below the font's height are not drawn: the game draws
// only those) and then advances by its stored width, so pixels that reach past the width overlap
// the next character; overlapping lit pixels simply stay lit. The font has no glyph for the space,
// which advances by its own width. Any other character without a glyph is an outlined box.
// Lit pixels are in the matrix's lit colour on black, each a square of the scale's size.
class TextPreviewView : public QWidget {
    Q_OBJECT

public:
    // Black around the line, in widget pixels.
    static constexpr int Margin = 8;
    // The longest text set: enough for any line worth previewing, and a bound on the picture.
    static constexpr int MaxCharacters = 256;
    // A missing glyph's box is the space's width, but never so narrow that it cannot be seen.
    static constexpr int MinMissingWidth = 2;
    // The matrix's lit colour unless told otherwise.
    static inline const QColor DefaultLitColour{0, 255, 0};
    static inline const QColor MissingColour{255, 64, 64};

    explicit TextPreviewView(const FontDocument& font, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    int scale() const { return scale_; }
    // At least 1.
    void setScale(int scale);
    int spaceWidth() const { return spaceWidth_; }
    // At least 0.
    void setSpaceWidth(int width);
    QColor litColour() const { return litColour_; }
    void setLitColour(const QColor& colour);

    // The glyph (0..93) of the character under a position in widget coordinates; -1 over a space,
    // a missing glyph, a glyph of width 0 or outside the line. A character owns the columns of its
    // advance, so a pixel overhanging into the next character belongs to the next one.
    int glyphAt(QPoint position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Sets the line again from the document: call after every change to it.
    void fontChanged();

signals:
    // A left click on a character the font has a glyph for.
    void glyphClicked(int glyphIndex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Kind { Glyph, Space, Missing };
    struct Piece {
        Kind kind = Kind::Space;
        int glyph = -1;
        // In font pixels from the start of the line.
        int x = 0;
        int advance = 0;
    };

    void setLine();
    int lineHeight() const;

    const FontDocument& font_;
    QString text_;
    int scale_ = 1;
    int spaceWidth_ = 0;
    QColor litColour_ = DefaultLitColour;
    std::vector<Piece> pieces_;
    // In font pixels: to the end of the last advance or of the last glyph's columns.
    int lineWidth_ = 0;
    // The line at one widget pixel per font pixel; painting scales the part that is exposed.
    QImage line_;
};
