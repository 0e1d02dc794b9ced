// A translucent backdrop ("/opacity="), the steps of its keys ("/darker=",
// "/lighter="), and its fades in and out ("/fade=").
#pragma once

#include <cstdint>

namespace velumbra {

constexpr std::uint8_t kOpaque = 255;

// The alpha of a backdrop that covers percent of what lies under it:
// percent x 255 / 100, rounded half up; opaque for 0.
std::uint8_t AlphaForOpacity(unsigned percent);

// A press of the darker or lighter key: the opacity (0 for opaque) to the
// next of 10, 20, ... 90 % and opaque its way, so that each undoes the
// other; lighter stops at 10 % (a lower value only by "/opacity="), darker
// at opaque.
constexpr unsigned kOpacityStep = 10;
unsigned SteppedOpacity(unsigned percent, bool darker);

// The alpha a fade has reached after elapsedMs: from from toward to, at the
// pace that goes from 0 to full in durationMs, never past to. A fade in
// from hidden goes from 0 to full, a fade out from full to 0; one that
// turns back goes from where the other had come to.
std::uint8_t FadeAlpha(std::uint8_t from, std::uint8_t to, std::uint8_t full, unsigned elapsedMs,
                       unsigned durationMs);

}  // namespace velumbra
