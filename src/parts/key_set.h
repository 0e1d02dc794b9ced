// The backdrop's keys, one for each use of the keys' list (the pause key
// "/hotkey=", the pin key "/pin=", ...), each registered for its window as
// its switch names it and given back when it closes; which of them another
// program holds; a change of them taken whole or not at all. One press is
// one action: after a press, a short timer of the key's own looks for its
// release while it is held (rules/keys/key_guard.h).
#pragma once

#include "platform/own_window.h"
#include "platform/program_run.h"
#include "rules/keys/key_guard.h"
#include "rules/line/options.h"

namespace velumbra {

// The id each key's WM_HOTKEY carries, in the order of the keys' list.
constexpr unsigned KeyIdOf(KeyUse use) { return static_cast<unsigned>(use) + 1; }
constexpr unsigned kPauseKeyId = KeyIdOf(KeyUse::Pause);
constexpr unsigned kPinKeyId = KeyIdOf(KeyUse::Pin);

class KeySet {
public:
    KeySet(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}
    ~KeySet() { ReleaseAll(); }
    KeySet(const KeySet&) = delete;
    KeySet& operator=(const KeySet&) = delete;

    // Each key the settings name, for window; one another program holds is
    // told by Taken, and the backdrop runs on without it.
    void Register(WindowHandle window, const Settings& settings);
    bool Taken(KeyUse use) const { return keys_[IndexOf(use)].taken; }
    // The keys of next in place of those of held ("/set"): every key that
    // changes is given back before any is taken, so that two of its own
    // keys may change places; where one cannot be had, every key is as it
    // was, and the answer is that key's problem (KeyTakenProblem); 0 where
    // each was had.
    unsigned Change(const Settings& held, const Settings& next);
    // A WM_HOTKEY: the use of its key, where the press acts (it is no
    // repeat of one still held).
    bool Pressed(unsigned id, KeyUse& use);
    // A release timer's look: true where the key was let go now.
    bool LookForRelease(KeyUse use);
    // Its release comes as input from now (raw input), the looks a safety
    // net; or it was seen let go so.
    void LookForReleaseAsInput(KeyUse use) { StartLooks(use, true); }
    void LetGoNow(KeyUse use);
    unsigned VirtualKey(KeyUse use) const { return keys_[IndexOf(use)].virtualKey; }
    void ReleaseAll();

private:
    struct Key {
        unsigned virtualKey = 0;  // held where not 0
        bool taken = false;       // another program held it at the start
        bool looking = false;     // its release timer runs
        KeyGuard guard;
        ReleaseLooks looks{};
    };
    // With MOD_NOREPEAT where the system takes that flag, else without it;
    // false where another program holds the key.
    bool Take(std::size_t use, const KeyChord& key);
    void GiveBack(std::size_t use);
    void StartLooks(KeyUse use, bool releaseComesAsInput);

    OwnWindow& window_;
    ProgramRun& run_;
    WindowHandle for_ = kNoWindow;  // the window the keys are registered for
    Key keys_[kKeyUses];
};

}  // namespace velumbra
