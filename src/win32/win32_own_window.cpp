#include "win32/win32_own_window.h"

#include "base/protocol.h"
#include "resource_ids.h"
#include "rules/desk/hook_message.h"
#include "rules/line/colour.h"
#include "win32/handles.h"
#include "win32/win32_tray.h"

namespace velumbra {

static_assert(kTrackingRequestMessage == WM_KEYDOWN && kCloseRequestMessage == WM_CLOSE &&
                  kCommandMessage == WM_COPYDATA,
              "the messages between instances");
static_assert(kHshellWindowCreated == HSHELL_WINDOWCREATED &&
                  kHshellWindowActivated == HSHELL_WINDOWACTIVATED,
              "shell codes");

namespace {

// The icon's resource id, as the resource script names it.
constexpr WORD kIconId = VELUMBRA_ICON_ID;
// Before its first show, which fits it to the screen: 4680 x 3150 twips at
// 96 dpi.
constexpr int kInitialWidth = 312;
constexpr int kInitialHeight = 210;

// The shell's message that its taskbar was made anew.
constexpr const char kTaskbarCreatedName[] = "TaskbarCreated";
// What registers with SHELL32's export by ordinal 181.
constexpr DWORD kShellHookOrdinalRegister = 1;

// Out of captures, shown as usual otherwise (Windows 10, version 2004).
constexpr DWORD kExcludeFromCapture = 0x11;  // WDA_EXCLUDEFROMCAPTURE
constexpr DWORD kInCaptures = 0;             // WDA_NONE

UINT_PTR TimerIdOf(WindowTimerId timer) { return static_cast<UINT_PTR>(timer); }

// The window whose events the hooks raise: an event out of context carries
// none of the program's own, and the program has one backdrop.
Win32OwnWindow* windowEventsFor = nullptr;

// The events about a window: moves and resizes (a drag's start and end, and
// every place on the way), minimising and restoring, destruction, showing
// and hiding. Each range a hook of its own, so that no other event of the
// system comes.
constexpr struct {
    DWORD first, last;
} kWindowEvents[] = {{EVENT_SYSTEM_MOVESIZESTART, EVENT_SYSTEM_MOVESIZEEND},
                     {EVENT_SYSTEM_MINIMIZESTART, EVENT_SYSTEM_MINIMIZEEND},
                     {EVENT_OBJECT_DESTROY, EVENT_OBJECT_HIDE},
                     {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE}};

}  // namespace

Win32OwnWindow::Win32OwnWindow(HINSTANCE instance, LateBound& late)
    : instance_(instance),
      late_(late),
      background_(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))),
      windowEvents_(late) {}

bool Win32OwnWindow::Create(BackdropEvents& events) {
    events_ = &events;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32OwnWindow::WindowProc;
    windowClass.hInstance = instance_;
    // As LoadIcon loads it: the system's icon size, shared.
    windowClass.hIcon = static_cast<HICON>(LoadImageA(
        instance_, MAKEINTRESOURCEA(kIconId), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBackdropClassName;
    class_ = OwnedWindowClass(RegisterClassExA(&windowClass), WindowClassPolicy{instance_});
    if (!class_.Holds()) return false;

    // A popup has no border or caption bar; a tool window has no taskbar
    // button and no place in the window switcher.
    window_ = OwnedWindow(CreateWindowExA(WS_EX_TOOLWINDOW, kBackdropClassName, kBackdropCaption,
                                          WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, kInitialWidth,
                                          kInitialHeight, nullptr, nullptr, instance_, this));
    if (!window_.Holds()) return false;
    if (SetTimer(window_.Get(), TimerIdOf(WindowTimerId::Tick), kTickIntervalMs, nullptr) == 0)
        return false;
    taskbarCreated_ = RegisterWindowMessageA(kTaskbarCreatedName);
    tick_ = Owner<WindowTimer>(WindowTimerId::Tick, WindowTimer{this});
    return true;
}

WindowHandle Win32OwnWindow::Handle() { return FromHwnd(window_.Get()); }

bool Win32OwnWindow::IsVisible() { return IsWindowVisible(window_.Get()) != 0; }

void Win32OwnWindow::PlaceBehind(WindowHandle window) {
    SetWindowPos(window_.Get(), ToHwnd(window), 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

// HWND_NOTOPMOST takes a topmost window out of the topmost band and leaves
// an ordinary one where it is; HWND_TOP then lifts it over the ordinary
// windows, which is as high as an ordinary window goes.
void Win32OwnWindow::PlaceAtTopOfOrdinaryWindows() {
    constexpr UINT kInZOrderOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
    SetWindowPos(window_.Get(), HWND_NOTOPMOST, 0, 0, 0, 0, kInZOrderOnly);
    SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0, kInZOrderOnly);
}

void Win32OwnWindow::ShowWithoutActivation() { ShowWindow(window_.Get(), SW_SHOWNOACTIVATE); }

void Win32OwnWindow::Hide() { ShowWindow(window_.Get(), SW_HIDE); }

namespace {

// A region of areas given in screen coordinates, in the window's own, which
// starts at origin.
HRGN RegionOf(const ScreenArea* areas, int count, const ScreenArea& origin) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        const int left = areas[i].left - origin.left;
        const int top = areas[i].top - origin.top;
        HRGN piece = CreateRectRgn(left, top, left + areas[i].width, top + areas[i].height);
        CombineRgn(region, region, piece, RGN_OR);
        DeleteObject(piece);
    }
    return region;
}

}  // namespace

// Where it covers parts alone, or pinned windows are cut out, a window
// region of what it covers (in the window's own coordinates), which the
// system owns once it is set.
// A window already in its place is not placed again: following a pinned
// window as it is dragged changes the region alone.
void Win32OwnWindow::Fit(const CoverShape& shape) {
    const ScreenArea& area = shape.bounds;
    RECT place{};
    GetWindowRect(window_.Get(), &place);
    if (place.left != area.left || place.top != area.top ||
        place.right - place.left != area.width || place.bottom - place.top != area.height)
        SetWindowPos(window_.Get(), nullptr, area.left, area.top, area.width, area.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (shape.whole && shape.holeCount == 0) {
        if (hasRegion_) SetWindowRgn(window_.Get(), nullptr, TRUE);
        hasRegion_ = false;
        return;
    }
    HRGN region =
        shape.whole ? RegionOf(&area, 1, area) : RegionOf(shape.parts, shape.partCount, area);
    if (shape.holeCount != 0) {
        HRGN holes = RegionOf(shape.holes, shape.holeCount, area);
        CombineRgn(region, region, holes, RGN_DIFF);
        DeleteObject(holes);
    }
    if (SetWindowRgn(window_.Get(), region, TRUE))
        hasRegion_ = true;
    else
        DeleteObject(region);
}

bool Win32OwnWindow::SetColour(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    HBRUSH brush = nullptr;
    switch (ClassifyColourValue(colour)) {
        case ColourKind::Rgb:
            brush = CreateSolidBrush(bits);
            if (brush == nullptr) return false;
            ownBrush_ = OwnedBrush(brush);
            break;
        case ColourKind::SystemColour:
            brush = GetSysColorBrush(static_cast<int>(bits & 0xFFu));
            if (brush == nullptr) return false;
            ownBrush_.Reset();
            break;
        case ColourKind::NoColour: return false;
    }
    background_ = brush;
    if (window_.Holds()) InvalidateRect(window_.Get(), nullptr, TRUE);
    return true;
}

// Windows 95, 98 and NT 4.0 lack SetLayeredWindowAttributes: there the style
// is never set, as a layered window without its attributes is not drawn.
bool Win32OwnWindow::MakeLayered(bool clickThrough, std::uint8_t alpha) {
    const auto setAttributes = late_.Get<LateFunction::SetLayeredWindowAttributes>();
    if (setAttributes == nullptr) return false;
    LONG_PTR style = GetWindowLongPtrA(window_.Get(), GWL_EXSTYLE) & ~WS_EX_TRANSPARENT;
    style |= WS_EX_LAYERED | (clickThrough ? WS_EX_TRANSPARENT : 0);
    SetWindowLongPtrA(window_.Get(), GWL_EXSTYLE, style);
    setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
    return true;
}

bool Win32OwnWindow::KeepOutOfCaptures(bool keep) {
    const auto setAffinity = late_.Get<LateFunction::SetWindowDisplayAffinity>();
    return setAffinity != nullptr &&
           setAffinity(window_.Get(), keep ? kExcludeFromCapture : kInCaptures) != 0;
}

// Drawn anew, as a window no longer layered has nothing on the screen.
void Win32OwnWindow::MakeOpaque() {
    const LONG_PTR style = GetWindowLongPtrA(window_.Get(), GWL_EXSTYLE);
    SetWindowLongPtrA(window_.Get(), GWL_EXSTYLE, style & ~(WS_EX_LAYERED | WS_EX_TRANSPARENT));
    InvalidateRect(window_.Get(), nullptr, TRUE);
}

void Win32OwnWindow::SetAlpha(std::uint8_t alpha) {
    const auto setAttributes = late_.Get<LateFunction::SetLayeredWindowAttributes>();
    if (setAttributes != nullptr) setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
}

void Win32OwnWindow::RequestTracking() {
    PostMessageA(window_.Get(), kTrackingRequestMessage, kTrackingRequestKey,
                 kTrackingRequestLParam);
}

void Win32OwnWindow::RequestClose() { PostMessageA(window_.Get(), kCloseRequestMessage, 0, 0); }

void Win32OwnWindow::StartTimer(WindowTimerId timer, unsigned intervalMs) {
    SetTimer(window_.Get(), TimerIdOf(timer), intervalMs, nullptr);
}

void Win32OwnWindow::StopTimer(WindowTimerId timer) { KillTimer(window_.Get(), TimerIdOf(timer)); }

bool Win32OwnWindow::ListenToShell(ShellRegistration registration) {
    const HWND window = window_.Get();
    shellHookMessage_ = RegisterWindowMessageA(kShellHookMessageName);
    if (registration == ShellRegistration::ShellHookWindow) {
        const auto found = late_.Get<LateFunction::RegisterShellHookWindow>();
        if (found == nullptr) return false;
        found(window);
    } else {
        const auto found = late_.Get<LateFunction::RegisterShellHookByOrdinal>();
        if (found == nullptr) return false;
        found(window, kShellHookOrdinalRegister);
    }
    listening_ = true;
    return true;
}

namespace {

// The keyboard, as raw input names it (HID usage page 1, usage 6).
constexpr USHORT kGenericDesktopPage = 1;
constexpr USHORT kKeyboardUsage = 6;

}  // namespace

bool Win32OwnWindow::WatchKeyReleases(bool watch) {
    const auto registerDevices = late_.Get<LateFunction::RegisterRawInputDevices>();
    if (registerDevices == nullptr || late_.Get<LateFunction::GetRawInputData>() == nullptr)
        return false;
    RAWINPUTDEVICE keyboard{kGenericDesktopPage, kKeyboardUsage,
                            static_cast<DWORD>(watch ? RIDEV_INPUTSINK : RIDEV_REMOVE),
                            watch ? window_.Get() : nullptr};
    watchingKeys_ = registerDevices(&keyboard, 1, sizeof keyboard) != 0 && watch;
    return watchingKeys_;
}

// Out of context, so that no code is loaded into other programs; by
// process, so that no other program's events come at all (on Windows the
// cursor alone raises one at every move of the mouse). Hooks by thread
// deliver nothing under Wine, nor by process with WINEVENT_SKIPOWNPROCESS.
bool Win32OwnWindow::FollowWindowsOf(const ProcessId* processes, int count) {
    windowEvents_.Reset();
    windowEventsFor = nullptr;
    const auto setHook = count > 0 ? late_.Get<LateFunction::SetWinEventHook>() : nullptr;
    if (setHook == nullptr) return count == 0;
    windowEventsFor = this;
    for (int process = 0; process < count && process < kMostFollowedProcesses; ++process)
        for (const auto& range : kWindowEvents)
            windowEvents_.Add(setHook(range.first, range.last, nullptr, &WindowEvent,
                                      static_cast<DWORD>(processes[process]), 0,
                                      WINEVENT_OUTOFCONTEXT));
    return true;
}

void Win32OwnWindow::WinEventHooks::Reset() {
    const auto unhook = count_ != 0 ? late_.Get<LateFunction::UnhookWinEvent>() : nullptr;
    for (int i = 0; i < count_ && unhook != nullptr; ++i) unhook(hooks_[i]);
    count_ = 0;
}

// Only a top-level window's own events: not its caret's, nor its cursor's,
// nor a child window's (whose own events carry OBJID_WINDOW and CHILDID_SELF
// too). One that is being destroyed may be gone: it is told as it is.
void CALLBACK Win32OwnWindow::WindowEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object,
                                          LONG child, DWORD, DWORD) {
    if (object != OBJID_WINDOW || child != CHILDID_SELF || windowEventsFor == nullptr) return;
    if ((GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0) return;
    WindowChange change = WindowChange::Moved;
    if (event == EVENT_OBJECT_DESTROY) change = WindowChange::Goes;
    if (event == EVENT_OBJECT_SHOW) change = WindowChange::Shown;
    if (event == EVENT_OBJECT_HIDE) change = WindowChange::Hidden;
    windowEventsFor->events_->OnWindowChanged(FromHwnd(window), change);
}

void Win32OwnWindow::GiveActivationTo(WindowHandle window) {
    if (IsWindow(ToHwnd(window))) SetForegroundWindow(ToHwnd(window));
}

// The object comes with the window's creation and is kept in the window's
// own data; messages before that go to the default procedure.
Win32OwnWindow* Win32OwnWindow::From(HWND window) {
    return reinterpret_cast<Win32OwnWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// What another process may send the window: WM_NCCREATE is taken once, as
// CreateWindowExA makes it (before which its data is empty), and never
// again; the caption is how a later start finds the running one, so
// WM_SETTEXT never changes it.
LRESULT CALLBACK Win32OwnWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    Win32OwnWindow* self = From(window);
    if (message == WM_NCCREATE) {
        if (self != nullptr) return FALSE;
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (message == WM_SETTEXT) return FALSE;
    if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return self->Dispatch(window, message, wParam, lParam);
}

LRESULT Win32OwnWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The shell's message number is one the session registered, so it is
    // none of the ones below.
    if (listening_ && message == shellHookMessage_ && message != 0) {
        events_->OnShellNotification(wParam, FromHwnd(reinterpret_cast<HWND>(lParam)));
        return 0;
    }
    if (message == taskbarCreated_ && message != 0) {
        events_->OnTaskbarCreated();
        return 0;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, background_);
            return 1;
        }
        case WM_KEYDOWN: events_->OnTrackingRequest(); return 0;
        case WM_DISPLAYCHANGE:
            events_->OnDisplayChange();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_TIMER: events_->OnTimer(static_cast<WindowTimerId>(wParam)); return 0;
        case WM_HOTKEY: events_->OnHotKey(static_cast<unsigned>(wParam)); return 0;
        case WM_INPUT: {
            RAWINPUT input;
            UINT size = sizeof input;
            if (watchingKeys_ &&
                late_.Get<LateFunction::GetRawInputData>()(reinterpret_cast<HRAWINPUT>(lParam),
                                                           RID_INPUT, &input, &size,
                                                           sizeof input.header) != UINT(-1) &&
                input.header.dwType == RIM_TYPEKEYBOARD &&
                (input.data.keyboard.Flags & RI_KEY_BREAK) != 0)
                events_->OnKeyUp(input.data.keyboard.VKey);
            return DefWindowProcA(window, message, wParam, lParam);
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) events_->OnActivated();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_WINDOWPOSCHANGED:
            if ((GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
                events_->OnPlacedTopmost();
            return DefWindowProcA(window, message, wParam, lParam);
        case kTrayMessage:
            if (lParam == WM_LBUTTONUP) events_->OnTrayClick();
            if (lParam == WM_RBUTTONUP) events_->OnTrayMenu();
            return 0;
        case WM_COPYDATA: {
            SentData sent;
            if (const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam)) {
                sent.tag = data->dwData;
                sent.bytes = static_cast<const char*>(data->lpData);
                sent.size = data->cbData;
            }
            return events_->OnCommand(sent);
        }
        case WM_MOUSEMOVE:
            if (listening_) events_->OnMouseMove();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_CLOSE:
            listening_ = false;
            events_->OnClose();
            window_.Reset();
            return 0;
        case WM_DESTROY:
            tick_.Reset();
            FollowWindowsOf(nullptr, 0);
            if (watchingKeys_) WatchKeyReleases(false);
            window_.Release();
            PostQuitMessage(kExitOk);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace velumbra
