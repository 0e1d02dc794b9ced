// The backdrop window's timers: one list of their ids, so that no two share
// one, and the one way a timer is owned.
#pragma once

namespace velumbra {

class OwnWindow;

// Each is raised as BackdropEvents::OnTimer(id).
enum class WindowTimerId : unsigned {
    Tick = 1,               // the tracking pass, every kTickIntervalMs, while the window lives
    FadeStep = 2,           // a fade's next step, while one runs
    KeyRelease = 3,         // the look for the pause key's release, while it is held
    PinKeyRelease = 4,      // ...the pin key's
    DarkerKeyRelease = 5,   // ...the darker key's
    LighterKeyRelease = 6,  // ...the lighter key's
    PeekKeyRelease = 7,     // ...the peek key's
    FollowFrame = 8,        // a frame of following a window that moves, while events come
};

constexpr unsigned kTickIntervalMs = 1000;

// A timer of the window, for Owner<>: stopped when freed.
struct WindowTimer {
    using Handle = WindowTimerId;
    static constexpr Handle kNone{};
    OwnWindow* window = nullptr;
    void Free(WindowTimerId timer) const;
};

}  // namespace velumbra
