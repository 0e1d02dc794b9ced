#include "platform/win32_backdrop_window.h"

#include "base/protocol.h"
#include "resource_ids.h"
#include "rules/colour.h"

namespace velumbra {

namespace {

// The icon's resource id, as the resource script names it.
constexpr WORD kIconId = VELUMBRA_ICON_ID;
// Before its first show, which fits it to the screen: 4680 x 3150 twips at
// 96 dpi.
constexpr int kInitialWidth = 312;
constexpr int kInitialHeight = 210;

using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

}  // namespace

Win32BackdropWindow::Win32BackdropWindow(HINSTANCE instance)
    : instance_(instance),
      background_(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))),
      setLayeredWindowAttributes_(kUserLibrary, "SetLayeredWindowAttributes"),
      class_(WindowClassPolicy{instance}) {}

bool Win32BackdropWindow::Create(BackdropEvents& events) {
    events_ = &events;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32BackdropWindow::WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(kIconId));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBackdropClassName;
    class_.Reset(RegisterClassExA(&windowClass));
    if (!class_.Holds()) return false;

    // A popup has no border or caption bar; a tool window has no taskbar
    // button and no place in the window switcher.
    window_.Reset(CreateWindowExA(WS_EX_TOOLWINDOW, kBackdropClassName, kBackdropCaption, WS_POPUP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, kInitialWidth, kInitialHeight,
                                  nullptr, nullptr, instance_, this));
    if (!window_.Holds()) return false;
    tick_.SetPolicy(TimerPolicy{window_.Get()});
    tick_.Reset(SetTimer(window_.Get(), kTickTimer, kTickIntervalMs, nullptr));
    return tick_.Holds();
}

bool Win32BackdropWindow::Visible() const { return IsWindowVisible(window_.Get()) != 0; }

void Win32BackdropWindow::Hide() { ShowWindow(window_.Get(), SW_HIDE); }

bool Win32BackdropWindow::SetColour(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    HBRUSH brush = nullptr;
    switch (ClassifyColourValue(colour)) {
        case ColourKind::Rgb:
            brush = CreateSolidBrush(bits);
            if (brush == nullptr) return false;
            ownBrush_.Reset(brush);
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

void Win32BackdropWindow::Move(int left, int top, int width, int height) {
    SetWindowPos(window_.Get(), nullptr, left, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Windows 95, 98 and NT 4.0 lack SetLayeredWindowAttributes: there the style
// is never set, as a layered window without its attributes is not drawn.
bool Win32BackdropWindow::MakeLayered(bool clickThrough, std::uint8_t alpha) {
    const auto setAttributes =
        setLayeredWindowAttributes_.Get<SetLayeredWindowAttributesFunction>();
    if (setAttributes == nullptr) return false;
    LONG_PTR style = GetWindowLongPtrA(window_.Get(), GWL_EXSTYLE) | WS_EX_LAYERED;
    if (clickThrough) style |= WS_EX_TRANSPARENT;
    SetWindowLongPtrA(window_.Get(), GWL_EXSTYLE, style);
    setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
    return true;
}

void Win32BackdropWindow::SetAlpha(std::uint8_t alpha) {
    const auto setAttributes =
        setLayeredWindowAttributes_.Get<SetLayeredWindowAttributesFunction>();
    if (setAttributes != nullptr) setAttributes(window_.Get(), 0, alpha, LWA_ALPHA);
}

// The object comes with the window's creation and is kept in the window's
// own data; messages before that go to the default procedure.
LRESULT CALLBACK Win32BackdropWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32BackdropWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return self->Handle(window, message, wParam, lParam);
}

LRESULT Win32BackdropWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
        case WM_TIMER: events_->OnTimer(static_cast<unsigned>(wParam)); return 0;
        case WM_HOTKEY: events_->OnHotKey(static_cast<unsigned>(wParam)); return 0;
        case WM_CLOSE:
            events_->OnClose();
            window_.Reset();
            return 0;
        case WM_DESTROY:
            tick_.Reset();
            window_.Forget();
            PostQuitMessage(kExitOk);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace velumbra
