#pragma once

#include "CharacterMap.h"
#include "EditorLook.h"
#include "TextLayout.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class FontDocument;

// One line of text set in the open font the way the game sets it, by the same layout as the
// companion's render (layOutText), so that both show the same picture of a text: lit pixels in the
// matrix's lit colour on black, each a square of the scale's size, a character without a glyph an
// outlined box. Only as much of the line is set as makes a picture that may be made
// (fittingPicture).
class TextPreviewView : public QWidget {
    Q_OBJECT

public:
    // Black around the line, in widget pixels.
    static constexpr int Margin = 8;
    // The longest text set: enough for any line worth previewing, and a bound on the picture.
    static constexpr int MaxCharacters = 256;
    // The matrix's lit colour unless told otherwise.
    static inline const QColor DefaultLitColour = EditorLook::litColour();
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
    // Which glyph shows which character (glyphShowing); none sets the codes 33 to 126 as themselves.
    void setCharacterMap(const std::optional<CharacterMap>& map);

    // The glyph (0..93) of the character under a position in widget coordinates; -1 over a space,
    // a missing glyph, a glyph of width 0 or outside the line. A character owns the columns of its
    // advance, so a pixel overhanging into the next character belongs to the next one.
    int glyphAt(QPoint position) const;
    // The margin in device pixels, where the line starts.
    static int deviceMargin(qreal ratio);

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
    void setLine();
    int lineHeight() const;

    const FontDocument& font_;
    QString text_;
    int scale_ = 1;
    int spaceWidth_ = 0;
    QColor litColour_ = DefaultLitColour;
    std::optional<CharacterMap> map_;
    TextLayout layout_;
    // The line at one widget pixel per font pixel; painting scales the part that is exposed.
    QImage line_;
};
