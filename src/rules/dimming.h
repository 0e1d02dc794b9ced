// A translucent backdrop ("/opacity=") and its fade in ("/fade=").
#pragma once

#include <cstdint>

namespace velumbra {

constexpr std::uint8_t kOpaque = 255;

// The alpha of a backdrop that covers percent of what lies under it:
// percent x 255 / 100, rounded half up; opaque for 0.
std::uint8_t AlphaForOpacity(unsigned percent);

// The alpha a fade in has reached after elapsedMs of durationMs: from 0 to
// target in proportion, never past it.
std::uint8_t FadeAlpha(std::uint8_t target, unsigned elapsedMs, unsigned durationMs);

}  // namespace velumbra
