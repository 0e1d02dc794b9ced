#include "rules/key_guard.h"

namespace velumbra {

namespace {

constexpr unsigned kUpLooksToLetGo = 2;

}  // namespace

bool PressToggles(KeyGuard& guard) {
    guard.upLooks = 0;
    if (guard.held) return false;
    guard.held = true;
    return true;
}

bool LetGo(KeyGuard& guard, bool keyDown) {
    if (!guard.held) return true;
    guard.upLooks = keyDown ? 0 : guard.upLooks + 1;
    if (guard.upLooks < kUpLooksToLetGo) return false;
    guard = KeyGuard{};
    return true;
}

}  // namespace velumbra
