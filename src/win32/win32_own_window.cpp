#include "win32/win32_own_window.h"

#include "base/protocol.h"
#include "resource_ids.h"
#include "rules/colour.h"
#include "rules/hook_message.h"
#include "win32/handles.h"

namespace velumbra {

static_assert(kTrackingRequestMessage == WM_KEYDOWN && kCloseRequestMessage == WM_CLOSE,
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

constexpr const char kShellLibrary[] = "shell32.dll";
// SHELL32's export by ordinal 181, and what registers with it.
constexpr WORD kShellHookOrdinal = 181;
constexpr DWORD kShellHookOrdinalRegister = 1;

using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
using RegisterShellHookWindowFunction = BOOL(WINAPI*)(HWND);
using RegisterShellHookFunction = BOOL(WINAPI*)(HWND, DWORD);

UINT_PTR TimerIdOf(WindowTimerId timer) { return static_cast<UINT_PTR>(timer); }

}  // namespace

Win32OwnWindow::Win32OwnWindow(HINSTANCE instance)
    : instance_(instance),
      background_(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))),
      setLayeredWindowAttributes_(kUserLibrary, "SetLayeredWindowAttributes"),
      registerShellHookWindow_(kUserLibrary, "RegisterShellHookWindow"),
      registerShellHookByOrdinal_(kShellLibrary, MAKEINTRESOURCEA(kShellHookOrdinal)) {}

bool Win32OwnWindow::Create(BackdropEvents& events) {
    events_ = &events;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32OwnWindow::WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(kIconId));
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

// Where it covers parts alone, a window region of them (in the window's own
// coordinates), which the system owns once it is set.
void Win32OwnWindow::Fit(const CoverShape& shape) {
    const ScreenArea& area = shape.bounds;
    SetWindowPos(window_.Get(), nullptr, area.left, area.top, area.width, area.height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (shape.whole) {
        if (hasRegion_) SetWindowRgn(window_.Get(), nullptr, TRUE);
        hasRegion_ = false;
        return;
    }
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < shape.partCount; ++i) {
        const ScreenArea& part = shape.parts[i];
        const int left = part.left - area.left;
        const int top = part.top - area.top;
        HRGN piece = CreateRectRgn(left, top, left + part.width, top + part.height);
        CombineRgn(region, region, piece, RGN_OR);
        DeleteObject(piece);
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
    const auto setAttributes =
        setLayeredWindowAttributes_.Get<SetLayeredWindowAttributesFunction>();
    if (setAttributes == nullptr) return false;
    LONG_PTR style = GetWindowLongPtrA(window_.Get(), GWL_EXSTYLE) | WS_EX_LAYERED;
    if (clickThrough) style |= WS_EX_TRANSPARENT;
    SetWindowLongPtrA(window_.Get(), GWL_EXSTYLE, style);
    setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
    return true;
}

void Win32OwnWindow::SetAlpha(std::uint8_t alpha) {
    const auto setAttributes =
        setLayeredWindowAttributes_.Get<SetLayeredWindowAttributesFunction>();
    if (setAttributes != nullptr) setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
}

void Win32OwnWindow::RequestTracking() {
    PostMessageA(window_.Get(), kTrackingRequestMessage, kTrackingRequestKey,
                 kTrackingRequestLParam);
}

void Win32OwnWindow::StartTimer(WindowTimerId timer, unsigned intervalMs) {
    SetTimer(window_.Get(), TimerIdOf(timer), intervalMs, nullptr);
}

void Win32OwnWindow::StopTimer(WindowTimerId timer) { KillTimer(window_.Get(), TimerIdOf(timer)); }

bool Win32OwnWindow::ListenToShell(ShellRegistration registration) {
    const HWND window = window_.Get();
    shellHookMessage_ = RegisterWindowMessageA(kShellHookMessageName);
    if (registration == ShellRegistration::ShellHookWindow) {
        const auto found = registerShellHookWindow_.Get<RegisterShellHookWindowFunction>();
        if (found == nullptr) return false;
        found(window);
    } else {
        const auto found = registerShellHookByOrdinal_.Get<RegisterShellHookFunction>();
        if (found == nullptr) return false;
        found(window, kShellHookOrdinalRegister);
    }
    listening_ = true;
    return true;
}

// The object comes with the window's creation and is kept in the window's
// own data; messages before that go to the default procedure.
Win32OwnWindow* Win32OwnWindow::From(HWND window) {
    return reinterpret_cast<Win32OwnWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

LRESULT CALLBACK Win32OwnWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    Win32OwnWindow* self = From(window);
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
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) events_->OnActivated();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_WINDOWPOSCHANGED:
            if ((GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0)
                events_->OnPlacedTopmost();
            return DefWindowProcA(window, message, wParam, lParam);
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
            window_.Release();
            PostQuitMessage(kExitOk);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace velumbra
