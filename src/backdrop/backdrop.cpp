#include "backdrop/backdrop.h"

#include "rules/dimming.h"

namespace velumbra {

Backdrop::Backdrop(Platform os)
    : os_(os), follower_(os.windows), fade_(os.window, os.run), pauseKey_(os.window, os.run) {}

bool Backdrop::Load(const Settings& settings) {
    settings_ = settings;
    if (!os_.window.Create(*this)) return false;
    self_ = os_.window.Handle();
    if (settings_.hasColour) os_.window.SetColour(settings_.colour);
    MakeTranslucent();
    RegisterPauseKey();
    ListenToShell();
    os_.window.RequestTracking();
    return true;
}

void Backdrop::OnTrackingRequest() { TrackForeground(); }

void Backdrop::OnTimer(WindowTimerId timer) {
    switch (timer) {
        case WindowTimerId::Tick: TrackForeground(); break;
        case WindowTimerId::FadeStep: fade_.Step(); break;
        case WindowTimerId::KeyRelease: pauseKey_.LookForRelease(); break;
    }
}

void Backdrop::OnClose() {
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

// The monitors may have changed too: read again at the next need.
void Backdrop::FitToDisplay() {
    follower_.DisplayChanged();
    if (!os_.window.IsVisible()) return;
    os_.window.Fit(follower_.ShapeFor(settings_.monitor,
                                      behind_ != kNoWindow ? behind_ : os_.windows.Foreground()));
}

// Active, the backdrop is a window in front that does not count: a pass,
// once the activation is done, hides it, and the system activates the next
// window.
void Backdrop::OnActivated() { os_.window.RequestTracking(); }

void Backdrop::OnPlacedTopmost() {
    strayTopmost_ = true;
    os_.window.RequestTracking();
}

void Backdrop::RegisterPauseKey() {
    if (settings_.pauseKey.Named())
        pauseKeyProblem_ = pauseKey_.Register(self_, settings_.pauseKey);
}

// Without either switch nothing is layered, and the backdrop is as it
// always was.
void Backdrop::MakeTranslucent() {
    if (settings_.opacityPercent == 0 && settings_.fadeMs == 0) return;
    const std::uint8_t alpha = AlphaForOpacity(settings_.opacityPercent);
    // Clicks pass through a translucent backdrop, to the windows that show
    // through it; an opaque one that only fades in takes them.
    if (!os_.window.MakeLayered(settings_.opacityPercent != 0, alpha)) return;
    fade_.Configure(alpha, settings_.fadeMs);
}

}  // namespace velumbra
