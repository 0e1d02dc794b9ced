#include "rules/look/dimming.h"

#include "rules/line/switches.h"

namespace velumbra {

namespace {

constexpr unsigned kWholePercent = 100;

}  // namespace

std::uint8_t AlphaForOpacity(unsigned percent) {
    if (percent == 0 || percent >= 100) return kOpaque;
    return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

unsigned SteppedOpacity(unsigned percent, bool darker) {
    if (percent == 0) percent = kWholePercent;
    if (darker) {
        const unsigned next = (percent / kOpacityStep + 1) * kOpacityStep;
        return next >= kWholePercent ? 0 : next;
    }
    if (percent <= kOpacityStep) return percent;
    return (percent - 1) / kOpacityStep * kOpacityStep;
}

std::uint8_t FadeAlpha(std::uint8_t from, std::uint8_t to, std::uint8_t full, unsigned elapsedMs,
                       unsigned durationMs) {
    if (durationMs == 0 || elapsedMs >= durationMs) return to;
    const unsigned moved = full * elapsedMs / durationMs;
    if (to >= from) return static_cast<std::uint8_t>(from + moved >= to ? to : from + moved);
    return static_cast<std::uint8_t>(from <= to + moved ? to : from - moved);
}

}  // namespace velumbra
