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
inline constexpr int MaxFontHeight = 16;

struct GlyphRecord {
    std::uint16_t Code = 0;
    // Slot 0 is the top row; bit 15 of a slot is column 0. Only the low 16 bits are ever set.
    std::array<std::uint32_t, GlyphRowSlots> Rows{};
    std::uint8_t Width = 0;

    bool operator==(const GlyphRecord&) const = default;
};

// The open font: everything a font file holds, plus the name it was loaded from.
struct FontDocument {
    std::array<GlyphRecord, GlyphCount> FontTable{};
    std::uint8_t FontHeight = 0;
    // The bytes after the last row, kept whole so that a save never cuts them.
    std::vector<std::uint8_t> TrailerBuffer;
    std::string FontFileName;
    std::string WorkingDir;

    std::size_t TrailerCount() const { return TrailerBuffer.size(); }

    bool operator==(const FontDocument&) const = default;
};
