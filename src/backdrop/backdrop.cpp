#include "backdrop/backdrop.h"

#include "rules/dimming.h"

namespace velumbra {

Backdrop::Backdrop(Platform os) : os_(os), fade_(os.window, os.run), pauseKey_(os.window, os.run) {}

bool Backdrop::Load(const Options& options) {
    options_ = options;
    if (!os_.window.Create(*this)) return false;
    self_ = os_.window.Handle();
    if (options_.hasColour) os_.window.SetColour(options_.colour);
    MakeTranslucent();
    RegisterPauseKey();
    InstallShellHook();
    os_.window.RequestTracking();
    return true;
}

void Backdrop::OnTrackingRequest() { TrackForeground(); }

void Backdrop::OnTimer(unsigned timer) {
    if (timer == kTickTimer) TrackForeground();
    if (timer == FadeIn::kTimer) fade_.Step();
    if (timer == PauseKey::kReleaseTimer) pauseKey_.LookForRelease();
}

void Backdrop::OnClose() {
    RemoveShellHook();
    fade_.Stop();
    pauseKey_.Release();
}

void Backdrop::OnHotKey(unsigned id) {
    if (id != PauseKey::kId || !pauseKey_.Pressed()) return;
    paused_ = !paused_;
    if (paused_)
        Hide();
    else
        TrackForeground();
}

void Backdrop::OnDisplayChange() { FitToDisplay(); }

// Active, the backdrop is a window in front that does not count: a pass,
// once the activation is done, hides it, and the system activates the next
// window.
void Backdrop::OnActivated() { os_.window.RequestTracking(); }

void Backdrop::OnPlacedTopmost() {
    strayTopmost_ = true;
    os_.window.RequestTracking();
}

void Backdrop::RegisterPauseKey() {
    const HotKey& key = options_.hotKey;
    if (!key.given) return;
    pauseKeyProblem_ = key.valid ? pauseKey_.Register(self_, key) : HotKeyProblem::NotAKey;
}

// Without either switch nothing is layered, and the backdrop is as it
// always was.
void Backdrop::MakeTranslucent() {
    if (options_.opacityPercent == 0 && options_.fadeMs == 0) return;
    const std::uint8_t alpha = AlphaForOpacity(options_.opacityPercent);
    // Clicks pass through a translucent backdrop, to the windows that show
    // through it; an opaque one that only fades in takes them.
    if (!os_.window.MakeLayered(options_.opacityPercent != 0, alpha)) return;
    fade_.Configure(alpha, options_.fadeMs);
}

}  // namespace velumbra
