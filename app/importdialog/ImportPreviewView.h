#pragma once

#include "EditorLook.h"
#include "FontDocument.h"

#include <QColor>
#include <QWidget>

#include <array>

// The 94 cells of a font as a grid of 16 by 6, each glyph's 16 columns and the font's rows at
// twice their size, lit pixels on black; a glyph marked as refused gets a red frame.
class ImportPreviewView : public QWidget {
    Q_OBJECT

public:
    static constexpr int Columns = 16;
    static constexpr int Scale = 2;
    static constexpr int Gap = 4;  // between cells: room for the frame

    explicit ImportPreviewView(QWidget* parent = nullptr);

    void showGlyphs(const GlyphTable& glyphs, int height, const std::array<bool, GlyphCount>& refused);
    void setLitColour(const QColor& colour);

    // Where glyph 0..93 is drawn, without its frame.
    QRect cellRect(int glyph) const;
    bool isMarkedRefused(int glyph) const { return refused_[std::size_t(glyph)]; }
    const GlyphTable& shownGlyphs() const { return glyphs_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellHeight() const;

    GlyphTable glyphs_{};
    int height_ = 0;
    std::array<bool, GlyphCount> refused_{};
    QColor lit_ = EditorLook::litColour();
};
