#include "backdrop/backdrop.h"

#include "rules/desk/hook_message.h"

namespace velumbra {

Backdrop::Backdrop(Platform os)
    : os_(os),
      peek_(os.window),
      translucency_(os.window, os.run),
      tray_(os.tray),
      privacy_(os.window),
      hooks_(os.window),
      pins_(os.windows),
      group_(os.windows),
      fullScreen_(os.windows, monitor_),
      keys_(os.window, os.run),
      monitor_(os.windows) {}

// The system's version is read here, once.
bool Backdrop::Load(const Settings& settings) {
    settings_ = settings;
    facts_ = FactsOf(os_.run.Version());
    if (!os_.window.Create(*this)) return false;
    self_ = os_.window.Handle();
    if (settings_.hasColour) os_.window.SetColour(settings_.colour);
    translucency_.Configure(settings_.opacityPercent, settings_.fadeInMs, settings_.fadeOutMs);
    keys_.Register(self_, settings_);
    // A key another program holds is none of its own.
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (keys_.Taken(KeyUseAt(use))) settings_.keys[use] = KeyChord{};
    privacy_.Configure(settings_.keepOutOfCaptures, facts_.keepsOutOfCaptures);
    group_.Configure(settings_.group);
    fullScreen_.Configure(settings_.fullScreenHides);
    if (settings_.tray) tray_.Show(facts_.trayRecordOf2000, TipFacts());
    // Where the registration function cannot be found, nothing is listened
    // to: tracking then runs on the tick and the requests alone.
    os_.window.ListenToShell(facts_.shellHookWindow ? ShellRegistration::ShellHookWindow
                                                    : ShellRegistration::Ordinal181);
    ListenAsNeeded();
    os_.window.RequestTracking();
    return true;
}

void Backdrop::OnTrackingRequest() { TrackForeground(); }

void Backdrop::OnTimer(WindowTimerId timer) {
    KeyUse use = KeyUse::Pause;
    if (KeyOfReleaseTimer(timer, use)) {
        if (keys_.LookForRelease(use)) OnKeyLetGo(use);
        return;
    }
    switch (timer) {
        case WindowTimerId::Tick: Pass(PassKind::Tick); break;
        case WindowTimerId::FadeStep: translucency_.OnFadeStep(); break;
        case WindowTimerId::FollowFrame:
            if (hooks_.OnFrameEnd()) FollowChanges();
            break;
        default: break;
    }
}

// The pins end with it.
void Backdrop::OnClose() {
    peek_.Stop();
    translucency_.Stop();
    hooks_.Stop();
    keys_.ReleaseAll();
    tray_.Remove();
}

void Backdrop::OnDisplayChange() { FitToDisplay(); }

// The monitors may have changed too: read again at the next need.
void Backdrop::FitToDisplay() {
    monitor_.DisplayChanged();
    if (!os_.window.IsVisible()) return;
    FitAroundLit(monitor_.ShapeFor(settings_.monitor,
                                   behind_ != kNoWindow ? behind_ : os_.windows.Foreground()));
}

void Backdrop::OnShellNotification(MessageParam code, WindowHandle about) {
    BackdropState state;
    state.window = self_;
    if (ChooseHookAction(ClassifyShellNotification(code, about), state) ==
        HookAction::RequestTracking)
        os_.window.RequestTracking();
}

void Backdrop::OnMouseMove() {
    BackdropState state;
    state.visible = os_.window.IsVisible();
    state.foreground = os_.windows.Foreground();
    state.window = self_;
    HookMessage moved;
    moved.kind = HookMessageKind::MouseMove;
    if (ChooseHookAction(moved, state) == HookAction::HideBackdrop) Hide(true);
}

// Active, the backdrop is a window in front that does not count: a pass,
// once the activation is done, hides it, and the system activates the next
// window.
void Backdrop::OnActivated() { os_.window.RequestTracking(); }

void Backdrop::OnPlacedTopmost() {
    strayTopmost_ = true;
    os_.window.RequestTracking();
}

void Backdrop::OnHotKey(unsigned id) {
    KeyUse use = KeyUse::Pause;
    if (keys_.Pressed(id, use)) OnKey(use);
}

void Backdrop::OnKey(KeyUse use) {
    switch (use) {
        case KeyUse::Pause: SetPaused(!hold_.Paused()); return;
        case KeyUse::Pin: TogglePinOfWindowInFront(); return;
        case KeyUse::Darker: StepOpacity(true); return;
        case KeyUse::Lighter: StepOpacity(false); return;
        // Not a pause: hidden at once, and nothing else changes. Paused, it
        // is hidden already. The input is watched before the hide, so that
        // a release that follows the hide is never missed.
        case KeyUse::Peek: {
            if (!hold_.StartPeek()) return;
            const bool watched = peek_.Watch(keys_.VirtualKey(KeyUse::Peek));
            Hide(true);
            if (watched) keys_.LookForReleaseAsInput(use);
            return;
        }
        case KeyUse::Count: return;
    }
}

// Let go, the peek ends with a pass at once: back where it belongs now,
// without a fade.
void Backdrop::OnKeyLetGo(KeyUse use) {
    if (use != KeyUse::Peek) return;
    peek_.Stop();
    if (hold_.EndPeek()) Pass(PassKind::PeekLetGo);
}

// Under X a held key's repeats come as a release and a press at once: a
// release the key's state no longer holds is one.
void Backdrop::OnKeyUp(unsigned virtualKey) {
    if (!peek_.LetGo(virtualKey) || os_.run.IsKeyDown(virtualKey)) return;
    keys_.LetGoNow(KeyUse::Peek);
    OnKeyLetGo(KeyUse::Peek);
}

void Backdrop::SetPaused(bool paused) {
    if (!hold_.SetPaused(paused)) return;
    tray_.Tell(TipFacts());
    if (paused)
        Hide(true);
    else
        TrackForeground();
}

TrayTipFacts Backdrop::TipFacts() const {
    TrayTipFacts facts;
    facts.paused = hold_.Paused();
    facts.saysOpacity =
        settings_.Key(KeyUse::Darker).Named() || settings_.Key(KeyUse::Lighter).Named();
    facts.opacityPercent = settings_.opacityPercent;
    return facts;
}

// The icon's messages count only while it is shown: any program can send
// them to the window.
void Backdrop::OnTrayClick() {
    if (!tray_.Shown()) return;
    SetPaused(!hold_.Paused());
    GiveActivationBack();
}

// The window is active while the menu is open: passes leave the backdrop as
// it is meanwhile, and the one asked for after it places it again. Closed
// because another window came to the front (found by a pass while it was
// open, or by the system, which closes it when the user clicks elsewhere),
// it leaves the activation there.
void Backdrop::OnTrayMenu() {
    if (!tray_.Shown() || tray_.MenuOpen()) return;
    char pauseItem[48];
    TextWriter text(pauseItem, sizeof pauseItem);
    WritePauseItem(text, hold_.Paused(), settings_.Key(KeyUse::Pause));
    const TrayCommand chosen = tray_.OpenMenu(pauseItem);
    if (chosen == TrayCommand::Close) {
        os_.window.RequestClose();
        return;
    }
    if (chosen == TrayCommand::PauseOrResume) SetPaused(!hold_.Paused());
    if (!tray_.Left()) GiveActivationBack();
    os_.window.RequestTracking();
}

void Backdrop::OnTaskbarCreated() { tray_.ShowAgain(TipFacts()); }

void Backdrop::GiveActivationBack() {
    if (tray_.WorkedIn() != kNoWindow) os_.window.GiveActivationTo(tray_.WorkedIn());
}

}  // namespace velumbra
