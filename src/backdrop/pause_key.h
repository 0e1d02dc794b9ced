// "/hotkey=": the key that pauses and resumes the backdrop, registered for
// its window and given back when it closes. One press is one toggle: after
// a press, a short timer of its own looks for the key's release while it is
// held (rules/key_guard.h).
#pragma once

#include "base/owner.h"
#include "platform/own_window.h"
#include "platform/program_run.h"
#include "rules/hot_key.h"
#include "rules/key_guard.h"

namespace velumbra {

class PauseKey {
public:
    // The id its WM_HOTKEY carries.
    static constexpr unsigned kId = 1;

    PauseKey(OwnWindow& window, ProgramRun& run);

    // With MOD_NOREPEAT where the system takes that flag, else without it;
    // Taken when another program holds the key.
    HotKeyProblem Register(WindowHandle window, const KeyChord& key);
    // A WM_HOTKEY of the key: true when it toggles, false for a repeat of a
    // press whose key is still down.
    bool Pressed();
    // On the release timer: once the key is up, the next press toggles.
    void LookForRelease();
    void Release();

private:
    struct Registration {
        using Handle = unsigned;
        static constexpr Handle kNone = 0;
        ProgramRun* run = nullptr;
        WindowHandle window = kNoWindow;
        void Free(unsigned id) const { run->UnregisterHotKey(window, id); }
    };
    OwnWindow& window_;
    ProgramRun& run_;
    unsigned virtualKey_ = 0;
    KeyGuard guard_;
    Owner<Registration> registration_;
    // Runs while the key of the last press is down.
    Owner<WindowTimer> releaseTimer_;
};

}  // namespace velumbra
