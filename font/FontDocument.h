#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int GlyphCount = 94;
inline constexpr int FirstCode = 33;
// A glyph holds 16 rows of 16 columns; a font's height may be anything up to that.
inline constexpr int GlyphRowSlots = 16;
inline constexpr int GlyphColumns = 16;
inline constexpr int MaxFontHeight = 16;

// The bit of a row that holds a column: bit 15 is column 0, the leftmost pixel.
constexpr std::uint32_t columnMask(int col)
{
    return 0x8000u >> col;
}

// The bits of a row that hold pixels: all 16 columns.
inline constexpr std::uint32_t AllColumns = 0xFFFFu;

struct GlyphRecord {
    std::uint16_t Code = 0;
    // Slot 0 is the top row; bit 15 of a slot is column 0. Only the low 16 bits are ever set.
    std::array<std::uint32_t, GlyphRowSlots> Rows{};
    std::uint8_t Width = 0;

    bool pixel(int row, int col) const { return (Rows[std::size_t(row)] & columnMask(col)) != 0; }
    void setPixel(int row, int col, bool lit)
    {
        std::uint32_t& bits = Rows[std::size_t(row)];
        bits = lit ? bits | columnMask(col) : bits & ~columnMask(col);
    }

    bool operator==(const GlyphRecord&) const = default;
};

using GlyphTable = std::array<GlyphRecord, GlyphCount>;

// Every glyph empty and of width 0, each with its own code.
GlyphTable blankGlyphTable();

enum class ShiftDirection { Up, Down, Left, Right };

// Moved by steps pixels over the 16 columns and the first rows rows: what leaves them is lost,
// what comes in is off, the rows below stay where they are.
GlyphRecord shiftedRows(const GlyphRecord& glyph, ShiftDirection direction, int steps, int rows);

// The open font: everything a font file holds, plus the name it was loaded from.
// Every change goes through one of its calls, so that the editor, its history and the
// command-line tools all change a font the same way. Each call that changes something says so.
class FontDocument {
public:
    const GlyphTable& FontTable() const { return FontTable_; }
    const GlyphRecord& glyph(int index) const { return FontTable_[std::size_t(index)]; }
    std::uint8_t FontHeight() const { return FontHeight_; }
    // The bytes after the last row, kept whole so that a save never cuts them.
    const std::vector<std::uint8_t>& TrailerBuffer() const { return TrailerBuffer_; }
    std::size_t TrailerCount() const { return TrailerBuffer_.size(); }
    const std::string& FontFileName() const { return FontFileName_; }
    const std::string& WorkingDir() const { return WorkingDir_; }

    bool pixel(int glyph, int row, int col) const { return FontTable_[std::size_t(glyph)].pixel(row, col); }

    bool setPixel(int glyph, int row, int col, bool lit);
    bool setRow(int glyph, int row, std::uint16_t pixels);
    bool setWidth(int glyph, std::uint8_t width);
    bool setHeight(std::uint8_t height);
    // Puts a glyph back as it was (its code stays the slot's): what undo and paste need.
    bool setGlyph(int glyph, const GlyphRecord& record);
    // Everything the bytes of a file hold, after a load; the names are the file's business.
    void replaceFont(const GlyphTable& table, std::uint8_t height, std::vector<std::uint8_t> trailer);
    void setTrailer(std::vector<std::uint8_t> trailer);
    void setFileName(std::string workingDir, std::string fileName);

    // Glyph operations: each changes one glyph and nothing else.
    bool clearGlyph(int glyph);
    // Within the glyph's cell: its width (at most 16 columns) and the font's height.
    bool invertGlyph(int glyph);
    // Over all 16 x 16 pixels: what is shifted out is lost, what comes in is off.
    bool shiftGlyph(int glyph, ShiftDirection direction);
    // Left-right within the glyph's width, top-bottom within the font's height.
    bool flipGlyphHorizontally(int glyph);
    bool flipGlyphVertically(int glyph);
    // The pixels and the width of one glyph onto another.
    bool copyGlyph(int from, int to);

    bool operator==(const FontDocument&) const = default;

private:
    int cellWidth(int glyph) const;
    int cellHeight() const;

    GlyphTable FontTable_{};
    std::uint8_t FontHeight_ = 0;
    std::vector<std::uint8_t> TrailerBuffer_;
    std::string FontFileName_;
    std::string WorkingDir_;
};
