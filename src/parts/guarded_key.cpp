#include "parts/guarded_key.h"

namespace velumbra {

namespace {

// Often enough that a second press right after a release counts, seldom
// enough to cost nothing while the key is held. The peek key's release
// shows the backdrop again: it is looked for as often as a window's timer
// runs (USER_TIMER_MINIMUM), and let go after as long up as the others.
constexpr unsigned kReleaseCheckMs = 30;
constexpr unsigned kPeekReleaseCheckMs = 10;
constexpr unsigned kPeekUpLooks = 4;

}  // namespace

GuardedKey::GuardedKey(OwnWindow& window, ProgramRun& run, KeyUse use)
    : window_(window), run_(run), id_(KeyIdOf(use)), releaseTimerId_(ReleaseTimerOf(use)) {}

bool GuardedKey::Register(WindowHandle window, const KeyChord& key) {
    Release();
    if (!run_.RegisterHotKey(window, id_, key.modifiers | kModNoRepeat, key.virtualKey) &&
        !run_.RegisterHotKey(window, id_, key.modifiers, key.virtualKey))
        return false;
    registration_ = Owner<Registration>(id_, Registration{&run_, window});
    virtualKey_ = key.virtualKey;
    return true;
}

bool GuardedKey::Pressed() {
    if (!registration_.Holds() || !PressToggles(guard_)) return false;
    window_.StartTimer(releaseTimerId_, Peeks() ? kPeekReleaseCheckMs : kReleaseCheckMs);
    releaseTimer_ = Owner<WindowTimer>(releaseTimerId_, WindowTimer{&window_});
    return true;
}

bool GuardedKey::LookForRelease() {
    if (!releaseTimer_.Holds() ||
        !LetGo(guard_, run_.IsKeyDown(virtualKey_), Peeks() ? kPeekUpLooks : kUpLooksToLetGo))
        return false;
    releaseTimer_.Reset();
    return true;
}

void GuardedKey::Release() {
    releaseTimer_.Reset();
    guard_ = KeyGuard{};
    registration_.Reset();
}

}  // namespace velumbra
