#include "rules/dimming.h"

namespace velumbra {

std::uint8_t AlphaForOpacity(unsigned percent) {
    if (percent == 0 || percent >= 100) return kOpaque;
    return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

std::uint8_t FadeAlpha(std::uint8_t target, unsigned elapsedMs, unsigned durationMs) {
    if (durationMs == 0 || elapsedMs >= durationMs) return target;
    return static_cast<std::uint8_t>(target * elapsedMs / durationMs);
}

}  // namespace velumbra
