// The backdrop window's timers: one list of their ids, so that no two share
// one, and the one way a timer is owned.
#pragma once

#include "rules/keys/key_uses.h"

namespace velumbra {

class OwnWindow;

// Each is raised as BackdropEvents::OnTimer(id).
enum class WindowTimerId : unsigned {
    Tick = 1,      // the tracking pass, every kTickIntervalMs, while the window lives
    FadeStep = 2,  // a fade's next step, while one runs
// The look for each key's release, while it is held, in the order of
// the keys' list: PauseKeyRelease, PinKeyRelease...
#define VELUMBRA_KEY_RELEASE_TIMER(use, keySwitch, problem, called) use##KeyRelease,
    VELUMBRA_KEY_USES(VELUMBRA_KEY_RELEASE_TIMER)
#undef VELUMBRA_KEY_RELEASE_TIMER
        FollowFrame,  // a frame of following a window that moves, while events come
};

constexpr WindowTimerId ReleaseTimerOf(KeyUse use) {
    return static_cast<WindowTimerId>(static_cast<unsigned>(WindowTimerId::PauseKeyRelease) +
                                      static_cast<unsigned>(use));
}
// The key whose release the timer looks for; false for another timer.
constexpr bool KeyOfReleaseTimer(WindowTimerId timer, KeyUse& use) {
    const unsigned index =
        static_cast<unsigned>(timer) - static_cast<unsigned>(WindowTimerId::PauseKeyRelease);
    if (index >= kKeyUses) return false;
    use = KeyUseAt(index);
    return true;
}

constexpr unsigned kTickIntervalMs = 1000;

// A timer of the window, for Owner<>: stopped when freed.
struct WindowTimer {
    using Handle = WindowTimerId;
    static constexpr Handle kNone{};
    OwnWindow* window = nullptr;
    void Free(WindowTimerId timer) const;
};

}  // namespace velumbra
