// A key registered for the backdrop's window and given back when it closes:
// one for each use (the pause key "/hotkey=", the pin key "/pin=", ...). One
// press is one action: after a press, a short timer of its own looks for the
// key's release while it is held (rules/keys/key_guard.h).
#pragma once

#include "base/owner.h"
#include "platform/own_window.h"
#include "platform/program_run.h"
#include "rules/keys/hot_key.h"
#include "rules/keys/key_guard.h"
#include "rules/keys/key_uses.h"

namespace velumbra {

// The id each one's WM_HOTKEY carries, in the order of the keys' list.
constexpr unsigned KeyIdOf(KeyUse use) { return static_cast<unsigned>(use) + 1; }
constexpr unsigned kPauseKeyId = KeyIdOf(KeyUse::Pause);
constexpr unsigned kPinKeyId = KeyIdOf(KeyUse::Pin);

class GuardedKey {
public:
    GuardedKey(OwnWindow& window, ProgramRun& run, KeyUse use);

    unsigned Id() const { return KeyIdOf(use_); }
    unsigned VirtualKey() const { return virtualKey_; }
    bool Holds() const { return registration_.Holds(); }
    // With MOD_NOREPEAT where the system takes that flag, else without it;
    // false when another program holds the key. A key held before is given
    // back first.
    bool Register(WindowHandle window, const KeyChord& key);
    // A WM_HOTKEY of the key: true when it acts, false for a repeat of a
    // press whose key is still down.
    bool Pressed();
    // Its release looked for anew, as a release that comes as input (raw
    // input) or does not asks.
    void LookForReleaseAs(bool releaseComesAsInput);
    // On the release timer: once the key is up, the next press acts; true
    // when it was let go now.
    bool LookForRelease();
    // Seen let go otherwise: the next press acts.
    void LetGoNow();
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
    KeyUse use_;
    unsigned virtualKey_ = 0;
    KeyGuard guard_;
    ReleaseLooks looks_{};
    Owner<Registration> registration_;
    // Runs while the key of the last press is down.
    Owner<WindowTimer> releaseTimer_;
};

}  // namespace velumbra
