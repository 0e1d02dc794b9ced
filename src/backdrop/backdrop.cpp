#include "backdrop/backdrop.h"

#include "rules/look/dimming.h"
#include "rules/system/privacy.h"

namespace velumbra {

Backdrop::Backdrop(Platform os)
    : os_(os),
      fade_(os.window, os.run),
      tray_(os.window, os.run),
      keys_{{os.window, os.run, KeyUse::Pause},
            {os.window, os.run, KeyUse::Pin},
            {os.window, os.run, KeyUse::Darker},
            {os.window, os.run, KeyUse::Lighter},
            {os.window, os.run, KeyUse::Peek}},
      follower_(os.windows) {}

bool Backdrop::Load(const Settings& settings) {
    settings_ = settings;
    if (!os_.window.Create(*this)) return false;
    self_ = os_.window.Handle();
    if (settings_.hasColour) os_.window.SetColour(settings_.colour);
    ApplyLayering();
    RegisterKeys();
    ApplyPrivacy();
    if (settings_.tray) tray_.Show(TipFacts());
    ListenToShell();
    ListenAsNeeded();
    os_.window.RequestTracking();
    return true;
}

void Backdrop::OnTrackingRequest() { TrackForeground(); }

void Backdrop::OnTimer(WindowTimerId timer) {
    switch (timer) {
        case WindowTimerId::Tick: TrackForeground(); break;
        case WindowTimerId::FadeStep:
            if (fade_.Step()) FadedOut();
            break;
        case WindowTimerId::KeyRelease:
        case WindowTimerId::PinKeyRelease:
        case WindowTimerId::DarkerKeyRelease:
        case WindowTimerId::LighterKeyRelease:
        case WindowTimerId::PeekKeyRelease: {
            const KeyUse use = KeyOfReleaseTimer(timer);
            if (keys_[static_cast<std::size_t>(use)].LookForRelease()) OnKeyLetGo(use);
            break;
        }
        case WindowTimerId::FollowFrame:
            if (FrameEnds(frames_))
                FollowChanges();
            else
                frameTimer_.Reset();
            break;
    }
}

// The pins end with it.
void Backdrop::OnClose() {
    fade_.Stop();
    frameTimer_.Reset();
    if (windowEvents_) os_.window.ListenToWindowEvents(false);
    windowEvents_ = eventsAsked_ = false;
    for (GuardedKey& key : keys_) key.Release();
    tray_.Remove();
}

void Backdrop::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    tray_.Tell(TipFacts());
    if (paused_)
        Hide(true);
    else
        TrackForeground();
}

// The icon's messages count only while it is shown: any program can send
// them to the window.
void Backdrop::OnTrayClick() {
    if (!tray_.Shown()) return;
    SetPaused(!paused_);
    GiveActivationBack();
}

// The window is active while the menu is open: passes leave the backdrop as
// it is meanwhile, and the one asked for after it places it again. Closed
// because another window came to the front (found by a pass while it was
// open, or by the system, which closes it when the user clicks elsewhere),
// it leaves the activation there.
void Backdrop::OnTrayMenu() {
    if (!tray_.Shown() || menuOpen_) return;
    char pauseItem[48];
    TextWriter text(pauseItem, sizeof pauseItem);
    WritePauseItem(text, paused_, settings_.Key(KeyUse::Pause));
    menuOpen_ = true;
    menuLeft_ = false;
    const TrayCommand chosen = os_.window.ShowTrayMenu(pauseItem);
    menuOpen_ = false;
    if (chosen == TrayCommand::Close) {
        os_.window.RequestClose();
        return;
    }
    if (chosen == TrayCommand::PauseOrResume) SetPaused(!paused_);
    if (!menuLeft_ && !os_.window.TrayMenuLeft()) GiveActivationBack();
    os_.window.RequestTracking();
}

void Backdrop::OnTaskbarCreated() { tray_.ShowAgain(TipFacts()); }

void Backdrop::GiveActivationBack() {
    if (lastBehind_ != kNoWindow) os_.window.GiveActivationTo(lastBehind_);
}

void Backdrop::OnDisplayChange() { FitToDisplay(); }

// The monitors may have changed too: read again at the next need.
void Backdrop::FitToDisplay() {
    follower_.DisplayChanged();
    if (!os_.window.IsVisible()) return;
    FitAroundLit(follower_.ShapeFor(settings_.monitor,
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

// Where it cannot, it shows in them, and the warning says so; never the
// older affinity, which would show it black in captures.
void Backdrop::ApplyPrivacy() {
    const bool keep = settings_.keepOutOfCaptures;
    showsInCaptures_ = false;
    if (keep == keptOutOfCaptures_) return;
    if (keep && !CanKeepOutOfCaptures(os_.run.Version())) {
        showsInCaptures_ = true;
        return;
    }
    keptOutOfCaptures_ = os_.window.KeepOutOfCaptures(keep) ? keep : false;
    showsInCaptures_ = keep && !keptOutOfCaptures_;
}

// Without either switch nothing is layered, and the backdrop is as it
// always was.
void Backdrop::ApplyLayering() {
    fade_.Stop();
    fade_.Configure(0, 0, 0);
    if (settings_.opacityPercent == 0 && settings_.fadeInMs == 0) {
        if (layered_) os_.window.MakeOpaque();
        layered_ = false;
        return;
    }
    const std::uint8_t alpha = AlphaForOpacity(settings_.opacityPercent);
    // Clicks pass through a translucent backdrop, to the windows that show
    // through it; an opaque one that only fades in takes them.
    if (!os_.window.MakeLayered(settings_.opacityPercent != 0, alpha)) return;
    layered_ = true;
    fade_.Configure(alpha, settings_.fadeInMs, settings_.fadeOutMs);
}

}  // namespace velumbra
