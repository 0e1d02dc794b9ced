/*
 * Reads a hexadecimal colour into 32 bits, then tells from its high bits whether those name an RGB
 * value, a system colour or nothing.
 */
#include "rules/line/colour.h"

namespace velumbra {

namespace {

// System colours: 0x800000nn names system colour nn.
constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kHighestSystemColourIndex = 30;  // COLOR_MENUBAR

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseColourText(Text text, std::int32_t& value) {
    std::size_t at = 0;
    std::uint32_t number = 0;
    int significantDigits = 0;
    while (at < text.size && HexDigit(text.data[at]) >= 0) {
        const int digit = HexDigit(text.data[at]);
        // Leading zeros are not counted: "0000000012" has ten digits but two significant ones, and
        // is taken as 0x12.
        if (significantDigits > 0 || digit != 0) ++significantDigits;
        // A ninth significant digit would push the first out of the 32 bits.
        if (significantDigits > 8) return false;
        number = (number << 4) | static_cast<std::uint32_t>(digit);
        ++at;
    }
    if (at == 0) return false;
    while (at < text.size && IsBlank(text.data[at])) ++at;
    if (at != text.size) return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

ColourKind ClassifyColourValue(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFF000000u) == 0) return ColourKind::Rgb;
    // All but the low byte must equal the flag: 0x8000001E (30) is a system colour, 0x8000001F is
    // none.
    if ((bits & 0xFFFFFF00u) == kSystemColourFlag && (bits & 0xFFu) <= kHighestSystemColourIndex)
        return ColourKind::SystemColour;
    return ColourKind::NoColour;
}

}  // namespace velumbra
