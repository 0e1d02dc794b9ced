#pragma once

#include <cstdint>

namespace velumbra {

enum class ColourKind { Rgb, SystemColour, NoColour };

// What a 32-bit colour value names: 0x00BBGGRR, or 0x800000nn for system
// colour nn; anything else is no colour.
ColourKind ClassifyColourValue(std::int32_t value);

}  // namespace velumbra
