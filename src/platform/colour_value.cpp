#include "platform/colour_value.h"

#include "platform/constants.h"

namespace velumbra {

ColourKind ClassifyColourValue(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xFF000000u) == 0) return ColourKind::Rgb;
    if ((bits & 0xFFFFFF00u) == kSystemColourFlag && (bits & 0xFFu) <= kHighestSystemColourIndex)
        return ColourKind::SystemColour;
    return ColourKind::NoColour;
}

}  // namespace velumbra
