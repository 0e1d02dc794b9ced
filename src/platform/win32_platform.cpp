#include "platform/win32_platform.h"

#include <cstring>

#include "platform/colour_value.h"
#include "platform/command_line.h"
#include "platform/constants.h"

namespace velumbra {

static_assert(kWmClose == WM_CLOSE && kWmKeyDown == WM_KEYDOWN && kWmMouseMove == WM_MOUSEMOVE,
              "message numbers");
static_assert(kHshellWindowCreated == HSHELL_WINDOWCREATED &&
                  kHshellWindowActivated == HSHELL_WINDOWACTIVATED,
              "shell codes");
static_assert(kPlaceBehindFlags == (SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE), "placement flags");
static_assert(kSwShowNoActivate == SW_SHOWNOACTIVATE && kGwlWndProc == GWLP_WNDPROC, "indexes");
static_assert(kSmXVirtualScreen == SM_XVIRTUALSCREEN && kSmYVirtualScreen == SM_YVIRTUALSCREEN &&
                  kSmCxVirtualScreen == SM_CXVIRTUALSCREEN &&
                  kSmCyVirtualScreen == SM_CYVIRTUALSCREEN &&
                  kMonitorDefaultToNearest == MONITOR_DEFAULTTONEAREST,
              "virtual screen and monitors");
static_assert(sizeof(MonitorHandle) == sizeof(HMONITOR), "monitor handles");
static_assert(kSmtoAbortIfHung == SMTO_ABORTIFHUNG && kMbIconInformation == MB_ICONINFORMATION,
              "flags");
static_assert(sizeof(OsVersionRecord) == sizeof(OSVERSIONINFOA), "version record");
static_assert(sizeof(KernelHandle) == sizeof(HANDLE), "kernel handles");
static_assert(sizeof(WindowHandle) == sizeof(HWND) && sizeof(MessageParam) == sizeof(WPARAM) &&
                  sizeof(MessageLong) == sizeof(LPARAM) && sizeof(MessageResult) == sizeof(LRESULT),
              "window-procedure types");

namespace {

Win32Platform* formPlatform = nullptr;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// Function pointers of different types are converted through a plain
// address, which the compiler accepts without a cast-function-type warning.
template <typename To, typename From>
To FunctionCast(From from) {
    static_assert(sizeof(To) == sizeof(From), "same size");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

using RegisterShellHookWindowFunction = BOOL(WINAPI*)(HWND);
using ShellOrdinal181Function = BOOL(WINAPI*)(HWND, DWORD);
using MonitorFromWindowFunction = HMONITOR(WINAPI*)(HWND, DWORD);
using GetMonitorInfoFunction = BOOL(WINAPI*)(HMONITOR, MONITORINFO*);

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance)
    : instance_(instance), background_(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))) {
    formPlatform = this;
}

Win32Platform::~Win32Platform() {
    timer_.Stop();
    form_.Reset(nullptr);
    formPlatform = nullptr;
}

int Win32Platform::RunMessageLoop() {
    MSG message;
    // No TranslateMessage: the backdrop reads key-down alone, and characters
    // made from every key would only queue messages that nobody reads.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return static_cast<int>(message.wParam);
}

WindowHandle Win32Platform::GetForegroundWindow() { return FromHwnd(::GetForegroundWindow()); }

int Win32Platform::GetClassNameA(WindowHandle window, char* buffer, int bufferSize) {
    return ::GetClassNameA(ToHwnd(window), buffer, bufferSize);
}

bool Win32Platform::IsIconic(WindowHandle window) { return ::IsIconic(ToHwnd(window)) != 0; }

void Win32Platform::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                 int cx, int cy, unsigned flags) {
    ::SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, cx, cy, flags);
}

void Win32Platform::ShowWindow(WindowHandle window, int command) {
    ::ShowWindow(ToHwnd(window), command);
}

WindowHandle Win32Platform::FindWindowA(const char* className, const char* windowName) {
    return FromHwnd(::FindWindowA(className, windowName));
}

bool Win32Platform::SendMessageTimeoutA(WindowHandle window, unsigned message, MessageParam wParam,
                                        MessageLong lParam, unsigned flags, unsigned timeoutMs) {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(ToHwnd(window), message, wParam, lParam, flags, timeoutMs,
                                 &result) != 0;
}

bool Win32Platform::IsWindow(WindowHandle window) { return ::IsWindow(ToHwnd(window)) != 0; }

void Win32Platform::PostMessageA(WindowHandle window, unsigned message, MessageParam wParam,
                                 MessageLong lParam) {
    ::PostMessageA(ToHwnd(window), message, wParam, lParam);
}

unsigned Win32Platform::RegisterWindowMessageA(const char* name) {
    return ::RegisterWindowMessageA(name);
}

// Looked up only now, never imported: older systems' USER32 lacks it.
bool Win32Platform::RegisterShellHookWindow(WindowHandle window) {
    HMODULE user32 = GetModuleHandleA(kUserLibrary);
    if (user32 == nullptr) return false;
    FARPROC found = GetProcAddress(user32, kRegisterShellHookWindowName);
    if (found == nullptr) return false;
    FunctionCast<RegisterShellHookWindowFunction>(found)(ToHwnd(window));
    return true;
}

bool Win32Platform::ShellOrdinal181(WindowHandle window, unsigned flags) {
    HMODULE shell32 = shell32_.Get(kShellLibrary);
    if (shell32 == nullptr) return false;
    FARPROC found = GetProcAddress(shell32, MAKEINTRESOURCEA(kShellHookOrdinal));
    if (found == nullptr) return false;
    FunctionCast<ShellOrdinal181Function>(found)(ToHwnd(window), flags);
    return true;
}

WindowProc Win32Platform::SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) {
    const LONG_PTR previous =
        SetWindowLongPtrA(ToHwnd(window), index, reinterpret_cast<LONG_PTR>(procedure));
    return reinterpret_cast<WindowProc>(previous);
}

MessageResult Win32Platform::CallWindowProcA(WindowProc procedure, WindowHandle window,
                                             unsigned message, MessageParam wParam,
                                             MessageLong lParam) {
    return ::CallWindowProcA(FunctionCast<WNDPROC>(procedure), ToHwnd(window), message, wParam,
                             lParam);
}

void Win32Platform::GetVersionExA(OsVersionRecord& record) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&record));
#pragma GCC diagnostic pop
}

int Win32Platform::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

void Win32Platform::LookUpMonitorFunctions() {
    if (monitorFunctionsLookedUp_) return;
    monitorFunctionsLookedUp_ = true;
    HMODULE user32 = GetModuleHandleA(kUserLibrary);
    if (user32 == nullptr) return;
    monitorFromWindow_ = GetProcAddress(user32, kMonitorFromWindowName);
    getMonitorInfo_ = GetProcAddress(user32, kGetMonitorInfoName);
}

MonitorHandle Win32Platform::MonitorFromWindow(WindowHandle window, unsigned flags) {
    LookUpMonitorFunctions();
    if (monitorFromWindow_ == nullptr) return 0;
    return reinterpret_cast<MonitorHandle>(
        FunctionCast<MonitorFromWindowFunction>(monitorFromWindow_)(ToHwnd(window), flags));
}

bool Win32Platform::GetMonitorArea(MonitorHandle monitor, ScreenArea& area) {
    LookUpMonitorFunctions();
    if (getMonitorInfo_ == nullptr) return false;
    MONITORINFO info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    if (!FunctionCast<GetMonitorInfoFunction>(getMonitorInfo_)(reinterpret_cast<HMONITOR>(monitor),
                                                               &info))
        return false;
    area.left = info.rcMonitor.left;
    area.top = info.rcMonitor.top;
    area.width = info.rcMonitor.right - info.rcMonitor.left;
    area.height = info.rcMonitor.bottom - info.rcMonitor.top;
    return true;
}

KernelHandle Win32Platform::CreateMutexA(const char* name) {
    return reinterpret_cast<KernelHandle>(::CreateMutexA(nullptr, FALSE, name));
}

WaitResult Win32Platform::WaitForSingleObject(KernelHandle object, unsigned timeoutMs) {
    switch (::WaitForSingleObject(reinterpret_cast<HANDLE>(object), timeoutMs)) {
        case WAIT_OBJECT_0: return WaitResult::Signalled;
        case WAIT_ABANDONED: return WaitResult::Abandoned;
        case WAIT_TIMEOUT: return WaitResult::TimedOut;
        default: return WaitResult::Failed;
    }
}

void Win32Platform::ReleaseMutex(KernelHandle mutex) {
    ::ReleaseMutex(reinterpret_cast<HANDLE>(mutex));
}

void Win32Platform::CloseHandle(KernelHandle object) {
    ::CloseHandle(reinterpret_cast<HANDLE>(object));
}

const char* Win32Platform::CommandLine() { return ArgumentText(GetCommandLineA()); }

bool Win32Platform::LoadForm(FormEvents& events) {
    events_ = &events;
    WNDCLASSEXA windowClass;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32Platform::FormWindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(1));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.lpszClassName = kBackdropClassName;
    if (!class_.Register(windowClass)) return false;

    // A popup has no border or caption bar; a tool window has no taskbar
    // button and no place in the window switcher.
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, kBackdropClassName, kBackdropCaption, WS_POPUP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, kInitialWidth, kInitialHeight,
                                  nullptr, nullptr, instance_, nullptr);
    if (window == nullptr) return false;
    form_.Reset(window);
    if (!timer_.Start(window, kTimerId, kTimerIntervalMs)) return false;
    events.OnLoad();
    return true;
}

WindowHandle Win32Platform::FormHwnd() { return FromHwnd(form_.get()); }

bool Win32Platform::FormVisible() { return IsWindowVisible(form_.get()) != 0; }

void Win32Platform::SetFormVisible(bool visible) {
    ::ShowWindow(form_.get(), visible ? SW_SHOW : SW_HIDE);
}

bool Win32Platform::SetFormBackColor(std::int32_t colour) {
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
            ownBrush_.Reset(nullptr);
            break;
        case ColourKind::NoColour: return false;
    }
    background_ = brush;
    if (form_.get() != nullptr) InvalidateRect(form_.get(), nullptr, TRUE);
    return true;
}

void Win32Platform::MoveForm(int left, int top, int width, int height) {
    ::SetWindowPos(form_.get(), nullptr, left, top, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

int Win32Platform::ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }

int Win32Platform::ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

void Win32Platform::MessageBoxA(const char* text, unsigned style) {
    ::MessageBoxA(nullptr, text, kProgramTitle, style);
}

void Win32Platform::End(int exitStatus) { ExitProcess(static_cast<UINT>(exitStatus)); }

LRESULT CALLBACK Win32Platform::FormWindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (formPlatform == nullptr || formPlatform->events_ == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return formPlatform->HandleFormMessage(window, message, wParam, lParam);
}

LRESULT Win32Platform::HandleFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, background_);
            return 1;
        }
        case WM_KEYDOWN: events_->OnKeyDown(static_cast<unsigned>(wParam)); return 0;
        case WM_DISPLAYCHANGE:
            events_->OnDisplayChange();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_TIMER:
            if (wParam == kTimerId) events_->OnTimer();
            return 0;
        case WM_CLOSE: {
            bool cancel = false;
            events_->OnCloseRequest(cancel);
            if (!cancel) form_.Reset(nullptr);
            return 0;
        }
        case WM_DESTROY:
            timer_.Stop();
            form_.Forget();
            PostQuitMessage(kExitOk);
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace velumbra
