#include "rules/dimming.h"

namespace velumbra {

std::uint8_t AlphaForOpacity(unsigned percent) {
    if (percent == 0 || percent >= 100) return kOpaque;
    return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

std::uint8_t FadeAlpha(std::uint8_t from, std::uint8_t to, std::uint8_t full, unsigned elapsedMs,
                       unsigned durationMs) {
    if (durationMs == 0 || elapsedMs >= durationMs) return to;
    const unsigned moved = full * elapsedMs / durationMs;
    if (to >= from) return static_cast<std::uint8_t>(from + moved >= to ? to : from + moved);
    return static_cast<std::uint8_t>(from <= to + moved ? to : from - moved);
}

}  // namespace velumbra
