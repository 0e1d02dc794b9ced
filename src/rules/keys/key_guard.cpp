/*
 * Latches a guard at the first press and frees it after a run of looks that saw the key up, its
 * length given by the caller.
 */
#include "rules/keys/key_guard.h"

namespace velumbra {

bool PressToggles(KeyGuard& guard) {
    guard.upLooks = 0;
    if (guard.held) return false;
    guard.held = true;
    return true;
}

bool LetGo(KeyGuard& guard, bool keyDown, unsigned upLooksNeeded) {
    if (!guard.held) return true;
    guard.upLooks = keyDown ? 0 : guard.upLooks + 1;
    if (guard.upLooks < upLooksNeeded) return false;
    guard = KeyGuard{};
    return true;
}

namespace {

constexpr ReleaseLooks kKeyLooks{30, kUpLooksToLetGo};
// From the first up look to the fourth is three gaps of 10 ms, the same 30 ms as between the two
// looks above.
constexpr ReleaseLooks kPeekLooks{10, 4};
constexpr ReleaseLooks kPeekSafetyLooks{100, 10};

}  // namespace

ReleaseLooks ReleaseLooksFor(KeyUse use, bool releaseComesAsInput) {
    if (use != KeyUse::Peek) return kKeyLooks;
    return releaseComesAsInput ? kPeekSafetyLooks : kPeekLooks;
}

}  // namespace velumbra
