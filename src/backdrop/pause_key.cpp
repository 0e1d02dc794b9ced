#include "backdrop/pause_key.h"

namespace velumbra {

namespace {

// Often enough that a second press right after a release counts, seldom
// enough to cost nothing while the key is held.
constexpr unsigned kReleaseCheckMs = 30;

}  // namespace

PauseKey::PauseKey(OwnWindow& window, ProgramRun& run) : window_(window), run_(run) {}

HotKeyProblem PauseKey::Register(WindowHandle window, const KeyChord& key) {
    Release();
    if (!run_.RegisterHotKey(window, kId, key.modifiers | kModNoRepeat, key.virtualKey) &&
        !run_.RegisterHotKey(window, kId, key.modifiers, key.virtualKey))
        return HotKeyProblem::Taken;
    registration_ = Owner<Registration>(kId, Registration{&run_, window});
    virtualKey_ = key.virtualKey;
    return HotKeyProblem::None;
}

bool PauseKey::Pressed() {
    if (!registration_.Holds() || !PressToggles(guard_)) return false;
    window_.StartTimer(WindowTimerId::KeyRelease, kReleaseCheckMs);
    releaseTimer_ = Owner<WindowTimer>(WindowTimerId::KeyRelease, WindowTimer{&window_});
    return true;
}

void PauseKey::LookForRelease() {
    if (releaseTimer_.Holds() && LetGo(guard_, run_.IsKeyDown(virtualKey_))) releaseTimer_.Reset();
}

void PauseKey::Release() {
    releaseTimer_.Reset();
    guard_ = KeyGuard{};
    registration_.Reset();
}

}  // namespace velumbra
