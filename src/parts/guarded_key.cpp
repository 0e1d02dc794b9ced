/*
 * Registers one hot key and lets a press act once: an accepted press starts the release timer, and
 * a look that finds the key up, or LetGoNow, readies the guard for the next.
 */
#include "parts/guarded_key.h"

namespace velumbra {

GuardedKey::GuardedKey(OwnWindow& window, ProgramRun& run, KeyUse use)
    : window_(window), run_(run), use_(use) {}

bool GuardedKey::Register(WindowHandle window, const KeyChord& key) {
    Release();
    if (!run_.RegisterHotKey(window, Id(), key.modifiers | kModNoRepeat, key.virtualKey) &&
        !run_.RegisterHotKey(window, Id(), key.modifiers, key.virtualKey))
        return false;
    // Id() is at least 1, so it never equals kNone, which stands for no registration.
    registration_ = Owner<Registration>(Id(), Registration{&run_, window});
    virtualKey_ = key.virtualKey;
    return true;
}

bool GuardedKey::Pressed() {
    // Holds is asked first, so a press message that comes after Release is turned away before the
    // guard is consulted.
    if (!registration_.Holds() || !PressToggles(guard_)) return false;
    LookForReleaseAs(false);
    return true;
}

void GuardedKey::LookForReleaseAs(bool releaseComesAsInput) {
    looks_ = ReleaseLooksFor(use_, releaseComesAsInput);
    window_.StartTimer(ReleaseTimerOf(use_), looks_.everyMs);
    releaseTimer_ = Owner<WindowTimer>(ReleaseTimerOf(use_), WindowTimer{&window_});
}

bool GuardedKey::LookForRelease() {
    if (!releaseTimer_.Holds() || !LetGo(guard_, run_.IsKeyDown(virtualKey_), looks_.upLooks))
        return false;
    releaseTimer_.Reset();
    return true;
}

void GuardedKey::LetGoNow() {
    releaseTimer_.Reset();
    guard_ = KeyGuard{};
}

void GuardedKey::Release() {
    LetGoNow();
    registration_.Reset();
}

}  // namespace velumbra
