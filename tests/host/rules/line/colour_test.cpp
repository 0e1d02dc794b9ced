// The colour "/color=" names: its text read as a number, and what the number
// names.
#include "rules/line/colour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace velumbra {
namespace {

// Digits are read as hexadecimal without a prefix, so "255" gives 0x255, not 255. Blanks may
// follow the digits but not come before them. The limit of eight digits counts from the first that
// is not 0: "00000000ff" has ten and still gives 0xFF.
TEST(ParseColourText, ReadsHexadecimalDigitsUpToThirtyTwoBits) {
    struct Row {
        const char* text;
        bool converts;
        std::uint32_t value;
    };
    const Row rows[] = {
        {"ff", true, 0x0000FF},
        {"ff00", true, 0x00FF00},
        {"ff0000", true, 0xFF0000},
        {"ffffff", true, 0xFFFFFF},
        {"255", true, 0x255},
        {"0", true, 0},
        {"ff0000 ", true, 0xFF0000},  // trailing blanks are accepted
        {"ff0000 \t ", true, 0xFF0000},
        {"00000000ff", true, 0xFF},  // leading zeros do not count
        {"ffffffff", true, 0xFFFFFFFF},
        {"80000005", true, 0x80000005},
        {"", false, 0},
        {" ff", false, 0},  // a blank before the digits
        {"12g4", false, 0},
        {"ff0000 /x", false, 0},
        {"ff0000/x", false, 0},
        {"123456789", false, 0},  // nine digits, the first not 0
        {"ff/color=00", false, 0},
        {"-ff", false, 0},
        {"&hff", false, 0},
        {"ff\xff", false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("colour text \"") + row.text + "\"");
        // A start value that no row expects, so a refused text is seen to leave the caller's value
        // as it was, not set it to 0.
        std::int32_t value = 12345;
        EXPECT_EQ(ParseColourText(MakeText(row.text), value), row.converts);
        EXPECT_EQ(static_cast<std::uint32_t>(value), row.converts ? row.value : 12345u);
    }
}

TEST(ClassifyColourValue, AcceptsRgbAndValidSystemColoursOnly) {
    struct Row {
        std::uint32_t value;
        ColourKind kind;
    };
    // Plain colours end at 0xFFFFFF, so 0x01000000, with a bit above the three colour bytes, is
    // none. System colours run from 0x80000000 to 0x8000001E, and the next value, 0x8000001F, is
    // refused.
    const Row rows[] = {
        {0x000000, ColourKind::Rgb},
        {0xFFFFFF, ColourKind::Rgb},
        {0x80000000, ColourKind::SystemColour},
        {0x8000001E, ColourKind::SystemColour},
        {0x8000001F, ColourKind::NoColour},
        {0x80000100, ColourKind::NoColour},
        {0x01000000, ColourKind::NoColour},
        {0xFFFFFFFF, ColourKind::NoColour},
    };
    for (const Row& row : rows) {
        char hex[16];
        // The prefix, eight digits and the terminator take 11 characters, within the 16 of hex.
        std::snprintf(hex, sizeof hex, "0x%08x", row.value);
        SCOPED_TRACE(hex);
        EXPECT_EQ(ClassifyColourValue(static_cast<std::int32_t>(row.value)), row.kind);
    }
}

}  // namespace
}  // namespace velumbra
