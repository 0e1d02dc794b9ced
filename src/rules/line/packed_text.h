// A text the build packed (cmake/pack_text.py), read back: the help, which
// is shown whole and seldom, costs the program about half its size.
#pragma once

#include <cstddef>

namespace velumbra {

// Writes the text that packed holds to out, terminated, and returns its
// length. A byte below 128 is itself; a byte from 128 on and the one after
// it copy earlier text (its length less kShortestCopy in bits 3 to 6 of
// the first, how far back less 1 in bits 0 to 2 and the second). Reading
// stops, the text so far kept, at a copy from before the text's start, at
// a copy cut off, and where out is full.
std::size_t UnpackText(const unsigned char* packed, std::size_t size, char* out,
                       std::size_t capacity);

constexpr unsigned kShortestCopy = 3;

}  // namespace velumbra
