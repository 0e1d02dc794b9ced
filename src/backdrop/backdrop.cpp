#include "backdrop/backdrop.h"

#include "backdrop/window_to_follow.h"
#include "base/protocol.h"
#include "rules/backdrop_rules.h"
#include "rules/dimming.h"
#include "rules/hook_message.h"

namespace velumbra {

namespace {

// SHELL32's export by ordinal 181 stands in for RegisterShellHookWindow
// before version 5.
constexpr std::uint32_t kFirstVersionWithShellHookWindow = 5;
constexpr unsigned kPlaceBehindFlags = kSwpNoSize | kSwpNoMove | kSwpNoActivate;

// The backdrop whose hook is in place; the hook's window procedure finds it
// here.
Backdrop* hooked = nullptr;

bool IsVersion5OrLater(Platform& os) {
    OsVersionRecord record{};
    record.size = sizeof record;
    os.GetVersionExA(record);
    return static_cast<std::int32_t>(record.majorVersion) >=
           static_cast<std::int32_t>(kFirstVersionWithShellHookWindow);
}

}  // namespace

Backdrop::Backdrop(Platform& os)
    : os_(os), previousProcedure_(PreviousProcedure{&os, 0}), fade_(os), pauseKey_(os) {}

Backdrop::~Backdrop() { RemoveShellHook(); }

bool Backdrop::Load(const Options& options) {
    options_ = options;
    if (!os_.CreateBackdropWindow(*this)) return false;
    if (options_.hasColour) os_.SetBackdropColour(options_.colour);
    MakeTranslucent();
    RegisterPauseKey();
    InstallShellHook();
    RequestTracking(os_.BackdropWindow());
    return true;
}

void Backdrop::OnTrackingRequest() { TrackForeground(); }

void Backdrop::OnTimer(unsigned timer) {
    if (timer == kTickTimer) TrackForeground();
    if (timer == FadeIn::kTimer) fade_.Step();
}

void Backdrop::OnClose() {
    RemoveShellHook();
    fade_.Stop();
    pauseKey_.Release();
}

void Backdrop::OnHotKey(unsigned id) {
    if (id != PauseKey::kId) return;
    paused_ = !paused_;
    if (paused_)
        Hide();
    else
        TrackForeground();
}

void Backdrop::RegisterPauseKey() {
    const HotKey& key = options_.hotKey;
    if (!key.given) return;
    const HotKeyProblem problem =
        key.valid ? pauseKey_.Register(os_.BackdropWindow(), key) : HotKeyProblem::NotAKey;
    if (problem == HotKeyProblem::None) return;
    TextWriter text(warning_, kWarningSize);
    WriteHotKeyWarning(text, problem, key.written);
    hasWarning_ = true;
}

// Without either switch nothing is layered, and the backdrop is as it
// always was.
void Backdrop::MakeTranslucent() {
    if (options_.opacityPercent == 0 && options_.fadeMs == 0) return;
    const std::uint8_t alpha = AlphaForOpacity(options_.opacityPercent);
    // Clicks pass through a translucent backdrop, to the windows that show
    // through it; an opaque one that only fades in takes them.
    if (!os_.MakeBackdropLayered(options_.opacityPercent != 0, alpha)) return;
    fade_.Configure(alpha, options_.fadeMs);
}

void Backdrop::OnDisplayChange() { FitToDisplay(); }

// The tracking pass ---------------------------------------------------------

void Backdrop::TrackForeground() {
    // Paused: hidden, whatever comes to the front.
    if (paused_) return;
    // The one foreground handle serves the whole pass, even if the
    // foreground changes meanwhile.
    const WindowHandle foreground = os_.GetForegroundWindow();
    const Text className = classNames_.Read(os_, foreground);
    const bool minimised = os_.IsIconic(foreground);
    const bool visible = os_.IsBackdropVisible();
    if (options_.classes.anyWindow) {
        FollowForeground(foreground, className, minimised, visible);
        return;
    }

    switch (ChooseBackdropAction(className, minimised, visible, options_)) {
        case BackdropAction::NoChange:
            if (visible && options_.monitor == MonitorMode::Console) FollowConsole(foreground);
            return;
        case BackdropAction::Hide: Hide(); return;
        case BackdropAction::ShowBehind: ShowBehind(foreground); return;
    }
}

// Placed and sized while still hidden, so it never shows elsewhere, and
// transparent first when it fades in.
void Backdrop::ShowBehind(WindowHandle window) {
    os_.SetWindowPos(os_.BackdropWindow(), window, 0, 0, 0, 0, kPlaceBehindFlags);
    MoveTo(CoverFor(window));
    if (fade_.Enabled()) fade_.BeforeShow();
    os_.ShowWindow(os_.BackdropWindow(), kSwShowNoActivate);
    if (fade_.Enabled()) fade_.Start(os_.BackdropWindow());
    behind_ = window;
}

void Backdrop::Hide() {
    fade_.Stop();
    os_.HideBackdrop();
    behind_ = 0;
}

// A pass that finds the backdrop behind the same window makes the four
// reads of every pass and no more.
void Backdrop::FollowForeground(WindowHandle foreground, Text className, bool minimised,
                                bool visible) {
    const bool following = options_.monitor == MonitorMode::Console;
    if (visible && foreground == behind_ && !minimised) {
        if (following) FollowConsole(foreground);
        return;
    }
    const WindowToFollow found =
        FindWindowToFollow(os_, classNames_, foreground, className, minimised);
    const WindowHandle target = found.window;
    switch (ChooseFollowAction(found.verdict, visible, target == behind_)) {
        case FollowAction::NoChange:
            if (visible && following) FollowConsole(target);
            return;
        case FollowAction::Hide: Hide(); return;
        case FollowAction::ShowBehind: ShowBehind(target); return;
        case FollowAction::MoveBehind: MoveBehind(target); return;
    }
}

// In z-order only, without activation; refitted only where the console's
// monitor is covered.
void Backdrop::MoveBehind(WindowHandle window) {
    os_.SetWindowPos(os_.BackdropWindow(), window, 0, 0, 0, 0, kPlaceBehindFlags);
    behind_ = window;
    if (options_.monitor == MonitorMode::Console) FollowConsole(window);
}

void Backdrop::RequestTracking(WindowHandle backdrop) {
    os_.PostMessageA(backdrop, kTrackingRequestMessage, kTrackingRequestKey,
                     kTrackingRequestLParam);
}

// What it covers ---------------------------------------------------------------

void Backdrop::FitToDisplay() {
    if (!os_.IsBackdropVisible()) return;
    MoveTo(CoverFor(os_.GetForegroundWindow()));
}

void Backdrop::FollowConsole(WindowHandle console) {
    const MonitorHandle monitor = os_.MonitorFromWindow(console, kMonitorDefaultToNearest);
    if (monitor == coveredMonitor_) return;
    MoveTo(CoverForMonitor(monitor));
}

ScreenArea Backdrop::CoverFor(WindowHandle console) {
    CoverReading reading;
    switch (options_.monitor) {
        case MonitorMode::Primary: break;
        case MonitorMode::All:
            reading.virtualScreen.left = os_.GetSystemMetrics(kSmXVirtualScreen);
            reading.virtualScreen.top = os_.GetSystemMetrics(kSmYVirtualScreen);
            reading.virtualScreen.width = os_.GetSystemMetrics(kSmCxVirtualScreen);
            reading.virtualScreen.height = os_.GetSystemMetrics(kSmCyVirtualScreen);
            break;
        case MonitorMode::Console:
            return CoverForMonitor(os_.MonitorFromWindow(console, kMonitorDefaultToNearest));
    }
    return CoverOrPrimary(reading);
}

ScreenArea Backdrop::CoverForMonitor(MonitorHandle monitor) {
    CoverReading reading;
    coveredMonitor_ = monitor;
    reading.consoleMonitorKnown =
        monitor != 0 && os_.GetMonitorArea(monitor, reading.consoleMonitor);
    return CoverOrPrimary(reading);
}

// The screen size is read at every show and never kept.
ScreenArea Backdrop::CoverOrPrimary(CoverReading& reading) {
    if (NeedsPrimarySize(options_.monitor, reading)) {
        reading.screenWidth = os_.GetSystemMetrics(kSmCxScreen);
        reading.screenHeight = os_.GetSystemMetrics(kSmCyScreen);
    }
    return AreaToCover(options_.monitor, reading);
}

void Backdrop::MoveTo(const ScreenArea& area) {
    os_.MoveBackdrop(area.left, area.top, area.width, area.height);
}

// The hook into the shell's notifications -----------------------------------

// A registration function that cannot be found ends it there, with nothing
// replaced: tracking then runs on the tick and key-down alone.
void Backdrop::InstallShellHook() {
    shellHookMessage_ = os_.RegisterWindowMessageA(kShellHookMessageName);
    if (IsVersion5OrLater(os_)) {
        if (!os_.RegisterShellHookWindow(os_.BackdropWindow())) return;
    } else {
        if (!os_.RegisterShellHookByOrdinal(os_.BackdropWindow(), kShellHookOrdinalRegister))
            return;
    }
    const WindowHandle window = os_.BackdropWindow();
    hooked = this;
    previousProcedure_.SetPolicy(PreviousProcedure{&os_, window});
    previousProcedure_.Reset(os_.SetWindowLongProc(window, kGwlWndProc, &BackdropHookProc));
    if (!previousProcedure_.Holds()) hooked = nullptr;
}

// The registration for notifications is never withdrawn: what arrives after
// goes to the window's own procedure, which does nothing with it.
void Backdrop::RemoveShellHook() {
    if (!previousProcedure_.Holds()) return;
    previousProcedure_.SetPolicy(PreviousProcedure{&os_, os_.BackdropWindow()});
    previousProcedure_.Reset();
    hooked = nullptr;
}

MessageResult Backdrop::OnHookedMessage(WindowHandle window, unsigned message, MessageParam wParam,
                                        MessageLong lParam) {
    const HookMessage read = ClassifyHookMessage(message, wParam, lParam, shellHookMessage_);
    BackdropState state;
    switch (read.kind) {
        case HookMessageKind::MouseMove:
            state.visible = os_.IsBackdropVisible();
            state.foreground = os_.GetForegroundWindow();
            state.window = os_.BackdropWindow();
            break;
        case HookMessageKind::WindowCreatedOrActivated: state.window = os_.BackdropWindow(); break;
        case HookMessageKind::Other: break;
    }
    switch (ChooseHookAction(read, state)) {
        case HookAction::HideBackdrop: Hide(); break;
        case HookAction::RequestTracking: RequestTracking(state.window); break;
        case HookAction::PassOn: break;
    }
    // Read only now: hiding may have re-entered this procedure, and a close
    // request removes the hook from inside the call below.
    const WindowProc previous = previousProcedure_.Get();
    return os_.CallWindowProcA(previous, window, message, wParam, lParam);
}

MessageResult VELUMBRA_WINAPI BackdropHookProc(WindowHandle window, unsigned message,
                                               MessageParam wParam, MessageLong lParam) {
    return hooked->OnHookedMessage(window, message, wParam, lParam);
}

}  // namespace velumbra
