// The backdrop's colour: the text "/color=" gives, and what its value names.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace velumbra {

// Reads the text after "/color=" as a hexadecimal number, as "&H" + text
// would read: digits from the first character, blanks after them allowed,
// and a value that fits in 32 bits (leading zeros do not count). False,
// and value untouched, for anything else: empty, a blank first, a character
// that is no hex digit, or a number too large.
bool ParseColourText(Text text, std::int32_t& value);

enum class ColourKind { Rgb, SystemColour, NoColour };

// What a 32-bit colour value names: 0x00BBGGRR, or 0x800000nn for system
// colour nn (0 to 30); anything else is no colour.
ColourKind ClassifyColourValue(std::int32_t value);

}  // namespace velumbra
