// Every map that comes with the programs against the keyboard layout its header names, as the
// system's own keyboard data (xkb-data) describes it, compiled at test time by libxkbcommon: a
// slot holds what the layout types on the key that types the slot's character on a US keyboard,
// and the header's lists of slots taken and characters lost say what the map does.

#include "CharacterMap.h"
#include "TextLayout.h"
#include "Unicode.h"
#include "MappedLine.h"

#include <xkbcommon/xkbcommon.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

namespace {

const std::filesystem::path SymbolsFolder = "/usr/share/X11/xkb/symbols";

struct ContextDeleter {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapDeleter>;

// "bg(phonetic)" as libxkbcommon names it: layout "bg", variant "phonetic"; a bare name is the
// layout's default variant.
Keymap compileLayout(xkb_context* context, const std::string& name)
{
    const auto open = name.find('(');
    const std::string layout = name.substr(0, open);
    const std::string variant = open == std::string::npos ? "" : name.substr(open + 1, name.size() - open - 2);
    const xkb_rule_names names{"evdev", "pc104", layout.c_str(), variant.c_str(), ""};
    return Keymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// What a key types at a level (0 unshifted, 1 shifted) of the layout's first group; 0 for no
// single character.
char32_t typed(xkb_keymap* keymap, xkb_keycode_t key, xkb_level_index_t level)
{
    const xkb_keysym_t* symbols = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, key, 0, level, &symbols) != 1)
        return 0;
    return xkb_keysym_to_utf32(symbols[0]);
}

// The typing keys of a US (ANSI) keyboard, by their row names: the digits' row with the key left
// of it, the three rows of letters and the backslash key; not the keypad, nor the key an ISO
// keyboard has beside the left Shift.
bool isTypingKey(const char* name)
{
    if (name == nullptr)
        return false;
    const std::string_view key(name);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return key == "TLDE" || key == "BKSL"
        || (key.size() == 4 && key[0] == 'A' && std::string_view("EDCB").find(key[1]) != std::string_view::npos
            && digit(key[2]) && digit(key[3]));
}

// The slots the layout moves: for each typing key and level whose US character is one of the
// slots, what the layout types there instead.
std::map<int, char32_t> layoutSlots(xkb_keymap* us, xkb_keymap* layout)
{
    std::map<int, char32_t> slots;
    for (xkb_keycode_t key = xkb_keymap_min_keycode(us); key <= xkb_keymap_max_keycode(us); ++key) {
        if (!isTypingKey(xkb_keymap_key_get_name(us, key)))
            continue;
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const char32_t latin = typed(us, key, level);
            const char32_t other = typed(layout, key, level);
            if (latin >= char32_t(FirstCode) && latin < char32_t(FirstCode + GlyphCount) && other != 0 && other != latin)
                slots[int(latin)] = other;
        }
    }
    return slots;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text after "# NAME: " on a header line, or none.
std::optional<std::string> headerField(const std::string& text, const std::string& name)
{
    const std::string start = "\n# " + name + ": ";
    const auto found = ("\n" + text).find(start);
    if (found == std::string::npos)
        return std::nullopt;
    const auto from = found + start.size() - 1;
    return text.substr(from, text.find('\n', from) - from);
}

// "34-36 38 39": runs of three or more as ranges.
std::string codeRuns(const std::vector<int>& codes)
{
    std::string text;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t last = i;
        while (last + 1 < codes.size() && codes[last + 1] == codes[last] + 1)
            ++last;
        const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
        if (last - i >= 2) {
            add(std::to_string(codes[i]) + "-" + std::to_string(codes[last]));
        } else {
            for (std::size_t k = i; k <= last; ++k)
                add(std::to_string(codes[k]));
        }
        i = last + 1;
    }
    return text;
}

// "# $ & and the Latin letters A-Z and a-z": the ASCII characters no slot holds.
std::string lostCharacters(const CharacterMap& map)
{
    std::set<char32_t> held;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        held.insert(map.character(code));
    std::string others;
    std::string letters;
    int letterCount = 0;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        if (held.count(char32_t(code)))
            continue;
        const bool letter = std::isalpha(code) != 0;
        std::string& list = letter ? letters : others;
        list += (list.empty() ? "" : " ") + std::string(1, char(code));
        letterCount += letter;
    }
    if (letterCount == 52)
        return others + " and the Latin letters A-Z and a-z";
    return letters.empty() ? others : others + " and the Latin letters " + letters;
}

std::vector<std::filesystem::path> shippedMaps()
{
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(DRAVIK_SOURCE_MAPS))
        if (entry.path().extension() == ".map")
            maps.push_back(entry.path());
    std::sort(maps.begin(), maps.end());
    return maps;
}

class KeyboardLayoutMapTest : public ::testing::TestWithParam<std::filesystem::path> {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(SymbolsFolder / "us"))
            GTEST_SKIP() << SymbolsFolder << " is missing (scripts/setup.sh installs xkb-data)";
        text_ = fileText(GetParam());
        const auto parsed = parseCharacterMap(text_);
        ASSERT_TRUE(parsed) << parsed.error().message;
        map_ = *parsed;
    }

    std::string text_;
    CharacterMap map_;
};

TEST_P(KeyboardLayoutMapTest, EachSlotHoldsWhatItsLayoutTypesOnTheKeyOfTheSlotsCharacter)
{
    const auto layoutName = headerField(text_, "Keyboard layout");
    ASSERT_TRUE(layoutName) << "the header names no \"# Keyboard layout: \" line";
    const std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    ASSERT_TRUE(context);
    const Keymap us = compileLayout(context.get(), "us");
    const Keymap layout = compileLayout(context.get(), *layoutName);
    ASSERT_TRUE(us && layout) << "libxkbcommon cannot compile " << *layoutName;

    const std::map<int, char32_t> moved = layoutSlots(us.get(), layout.get());
    ASSERT_GT(moved.size(), 33u) << *layoutName << " moves too little to be a Cyrillic layout";
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code) {
        const auto slot = moved.find(code);
        const char32_t expected = slot == moved.end() ? char32_t(code) : slot->second;
        EXPECT_EQ(map_.character(code), expected)
            << "slot " << code << " '" << char(code) << "': the map has " << describeCharacter(map_.character(code))
            << ", " << *layoutName << " types " << describeCharacter(expected);
    }
}

TEST_P(KeyboardLayoutMapTest, TheHeaderListsTheSlotsTakenAndTheAsciiCharactersLeftWithoutAGlyph)
{
    std::vector<int> taken;
    for (int code = FirstCode; code < FirstCode + GlyphCount; ++code)
        if (map_.character(code) != char32_t(code))
            taken.push_back(code);
    EXPECT_EQ(headerField(text_, "Slots taken (" + std::to_string(taken.size()) + ")"), codeRuns(taken) + ".");
    const std::string lost = "# So a font laid out by this map cannot show these ASCII characters:\n#   " + lostCharacters(map_) + "\n";
    EXPECT_NE(text_.find(lost), std::string::npos) << "expected in the header:\n" << lost;
}

TEST_P(KeyboardLayoutMapTest, ItsPangramIsSetFromItsSlotsWithoutAMissingGlyph)
{
    ASSERT_FALSE(map_.pangram().empty()) << "the header names no pangram";
    const auto pangram = decodeUtf8Text(map_.pangram());
    ASSERT_TRUE(pangram);
    for (const char32_t character : *pangram)
        EXPECT_TRUE(character == U' ' || glyphShowing(character, map_)) << describeCharacter(character) << " is in no slot";
}

INSTANTIATE_TEST_SUITE_P(Shipped, KeyboardLayoutMapTest, ::testing::ValuesIn(shippedMaps()),
                         [](const auto& info) {
                             std::string name = info.param.stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
