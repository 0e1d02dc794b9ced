// The backdrop's keys, one for each use of the keys' list, each registered
// for its window as its switch names it; which of them another program
// holds; and a change of them taken whole or not at all.
#pragma once

#include "parts/guarded_key.h"
#include "rules/line/options.h"

namespace velumbra {

class KeySet {
public:
    KeySet(OwnWindow& window, ProgramRun& run);

    // Each key the settings name; one another program holds is told by
    // Taken, and the backdrop runs on without it.
    void Register(WindowHandle window, const Settings& settings);
    bool Taken(KeyUse use) const { return taken_[IndexOf(use)]; }
    // The keys of next in place of those of held ("/set"): every key that
    // changes is given back before any is taken, so that two of its own
    // keys may change places; where one cannot be had, every key is as it
    // was, and the answer is that key's problem (KeyTakenProblem); 0 where
    // each was had.
    unsigned Change(WindowHandle window, const Settings& held, const Settings& next);
    // A WM_HOTKEY: the use of its key, where the press acts (it is no
    // repeat of one still held).
    bool Pressed(unsigned id, KeyUse& use);
    // A release timer's look: true where the key was let go now.
    bool LookForRelease(KeyUse use) { return keys_[IndexOf(use)].LookForRelease(); }
    // Its release comes as input from now (raw input), the looks a safety
    // net; or it was seen let go so.
    void LookForReleaseAsInput(KeyUse use) { keys_[IndexOf(use)].LookForReleaseAs(true); }
    void LetGoNow(KeyUse use) { keys_[IndexOf(use)].LetGoNow(); }
    unsigned VirtualKey(KeyUse use) const { return keys_[IndexOf(use)].VirtualKey(); }
    void ReleaseAll();

private:
    GuardedKey keys_[kKeyUses];
    bool taken_[kKeyUses] = {};
};

}  // namespace velumbra
