// A translucent backdrop ("/opacity="), its fades in and out ("/fade="),
// and the lit places of pinned windows ("/pin=").
#pragma once

#include <cstdint>

namespace velumbra {

constexpr std::uint8_t kOpaque = 255;

// The alpha of a backdrop that covers percent of what lies under it:
// percent x 255 / 100, rounded half up; opaque for 0.
std::uint8_t AlphaForOpacity(unsigned percent);

// The alpha a fade has reached after elapsedMs: from from toward to, at the
// pace that goes from 0 to full in durationMs, never past to. A fade in
// from hidden goes from 0 to full, a fade out from full to 0; one that
// turns back goes from where the other had come to.
std::uint8_t FadeAlpha(std::uint8_t from, std::uint8_t to, std::uint8_t full, unsigned elapsedMs,
                       unsigned durationMs);

}  // namespace velumbra
