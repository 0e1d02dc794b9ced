#pragma once

#include <cstdint>

#include "platform/text.h"

namespace velumbra {

// Reads the text after "/color=" as a hexadecimal number, as "&H" + text
// would read: digits from the first character, blanks after them allowed,
// and a value that fits in 32 bits (leading zeros do not count). False,
// and value untouched, for anything else: empty, a blank first, a character
// that is no hex digit, or a number too large.
bool ParseColourText(Text text, std::int32_t& value);

}  // namespace velumbra
