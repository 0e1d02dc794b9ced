#include "platform/win32_platform.h"

#include <cstring>

#include "base/protocol.h"
#include "base/win32_numbers.h"
#include "rules/command_line.h"

namespace velumbra {

static_assert(kWmClose == WM_CLOSE && kWmKeyDown == WM_KEYDOWN && kWmMouseMove == WM_MOUSEMOVE,
              "message numbers");
static_assert(kTrackingRequestMessage == WM_KEYDOWN && kCloseRequestMessage == WM_CLOSE,
              "the messages between instances");
static_assert(kHshellWindowCreated == HSHELL_WINDOWCREATED &&
                  kHshellWindowActivated == HSHELL_WINDOWACTIVATED,
              "shell codes");
static_assert(kSwpNoSize == SWP_NOSIZE && kSwpNoMove == SWP_NOMOVE &&
                  kSwpNoActivate == SWP_NOACTIVATE,
              "placement flags");
static_assert(kSwShowNoActivate == SW_SHOWNOACTIVATE && kGwlWndProc == GWLP_WNDPROC &&
                  kGwlExStyle == GWL_EXSTYLE && kWsExToolWindow == WS_EX_TOOLWINDOW &&
                  kGaRootOwner == GA_ROOTOWNER && kGwOwner == GW_OWNER,
              "indexes");
static_assert(kSmCxScreen == SM_CXSCREEN && kSmCyScreen == SM_CYSCREEN &&
                  kSmXVirtualScreen == SM_XVIRTUALSCREEN &&
                  kSmYVirtualScreen == SM_YVIRTUALSCREEN &&
                  kSmCxVirtualScreen == SM_CXVIRTUALSCREEN &&
                  kSmCyVirtualScreen == SM_CYVIRTUALSCREEN &&
                  kMonitorDefaultToNearest == MONITOR_DEFAULTTONEAREST,
              "screens and monitors");
static_assert(kSmtoAbortIfHung == SMTO_ABORTIFHUNG && kMbIconInformation == MB_ICONINFORMATION &&
                  kMbIconWarning == MB_ICONWARNING,
              "flags");
static_assert(sizeof(MonitorHandle) == sizeof(HMONITOR), "monitor handles");
static_assert(sizeof(OsVersionRecord) == sizeof(OSVERSIONINFOA), "version record");
static_assert(sizeof(KernelHandle) == sizeof(HANDLE), "kernel handles");
static_assert(sizeof(WindowHandle) == sizeof(HWND) && sizeof(MessageParam) == sizeof(WPARAM) &&
                  sizeof(MessageLong) == sizeof(LPARAM) && sizeof(MessageResult) == sizeof(LRESULT),
              "window-procedure types");

namespace {

constexpr const char kShellLibrary[] = "shell32.dll";
constexpr const char kDwmLibrary[] = "dwmapi.dll";

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

using RegisterShellHookWindowFunction = BOOL(WINAPI*)(HWND);
using RegisterShellHookFunction = BOOL(WINAPI*)(HWND, DWORD);
using MonitorFromWindowFunction = HMONITOR(WINAPI*)(HWND, DWORD);
using GetMonitorInfoFunction = BOOL(WINAPI*)(HMONITOR, MONITORINFO*);
using GetShellWindowFunction = HWND(WINAPI*)();
using GetAncestorFunction = HWND(WINAPI*)(HWND, UINT);
using DwmGetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);

}  // namespace

Win32Platform::Win32Platform(HINSTANCE instance)
    : backdrop_(instance),
      registerShellHookWindow_(kUserLibrary, "RegisterShellHookWindow"),
      registerShellHookByOrdinal_(kShellLibrary, MAKEINTRESOURCEA(kShellHookOrdinal)),
      monitorFromWindow_(kUserLibrary, "MonitorFromWindow"),
      getMonitorInfo_(kUserLibrary, "GetMonitorInfoA"),
      getShellWindow_(kUserLibrary, "GetShellWindow"),
      getAncestor_(kUserLibrary, "GetAncestor"),
      dwmGetWindowAttribute_(kDwmLibrary, "DwmGetWindowAttribute") {}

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

bool Win32Platform::RegisterShellHookWindow(WindowHandle window) {
    const auto found = registerShellHookWindow_.Get<RegisterShellHookWindowFunction>();
    if (found == nullptr) return false;
    found(ToHwnd(window));
    return true;
}

bool Win32Platform::RegisterShellHookByOrdinal(WindowHandle window, unsigned flags) {
    if (!shell32_.Holds()) shell32_.Reset(LoadLibraryA(kShellLibrary));
    const auto found = registerShellHookByOrdinal_.Get<RegisterShellHookFunction>();
    if (found == nullptr) return false;
    found(ToHwnd(window), flags);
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
    WNDPROC previous;
    static_assert(sizeof previous == sizeof procedure, "window procedures");
    std::memcpy(&previous, &procedure, sizeof previous);
    return ::CallWindowProcA(previous, ToHwnd(window), message, wParam, lParam);
}

void Win32Platform::GetVersionExA(OsVersionRecord& record) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&record));
#pragma GCC diagnostic pop
}

long Win32Platform::GetWindowLongA(WindowHandle window, int index) {
    return ::GetWindowLongA(ToHwnd(window), index);
}

WindowHandle Win32Platform::GetWindow(WindowHandle window, unsigned command) {
    return FromHwnd(::GetWindow(ToHwnd(window), command));
}

WindowHandle Win32Platform::GetDesktopWindow() { return FromHwnd(::GetDesktopWindow()); }

WindowHandle Win32Platform::GetShellWindow() {
    const auto found = getShellWindow_.Get<GetShellWindowFunction>();
    return found != nullptr ? FromHwnd(found()) : 0;
}

bool Win32Platform::GetAncestor(WindowHandle window, unsigned flags, WindowHandle& ancestor) {
    const auto found = getAncestor_.Get<GetAncestorFunction>();
    if (found == nullptr) return false;
    ancestor = FromHwnd(found(ToHwnd(window), flags));
    return true;
}

bool Win32Platform::DwmGetWindowAttribute(WindowHandle window, unsigned attribute,
                                          std::uint32_t& value) {
    if (!dwmapi_.Holds()) dwmapi_.Reset(LoadLibraryA(kDwmLibrary));
    const auto found = dwmGetWindowAttribute_.Get<DwmGetWindowAttributeFunction>();
    if (found == nullptr) return false;
    DWORD read = 0;
    if (found(ToHwnd(window), attribute, &read, sizeof read) != S_OK) return false;
    value = read;
    return true;
}

int Win32Platform::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

MonitorHandle Win32Platform::MonitorFromWindow(WindowHandle window, unsigned flags) {
    const auto found = monitorFromWindow_.Get<MonitorFromWindowFunction>();
    if (found == nullptr) return 0;
    return reinterpret_cast<MonitorHandle>(found(ToHwnd(window), flags));
}

bool Win32Platform::GetMonitorArea(MonitorHandle monitor, ScreenArea& area) {
    const auto found = getMonitorInfo_.Get<GetMonitorInfoFunction>();
    if (found == nullptr) return false;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!found(reinterpret_cast<HMONITOR>(monitor), &info)) return false;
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

void Win32Platform::SetTimer(WindowHandle window, unsigned timer, unsigned intervalMs) {
    ::SetTimer(ToHwnd(window), timer, intervalMs, nullptr);
}

void Win32Platform::KillTimer(WindowHandle window, unsigned timer) {
    ::KillTimer(ToHwnd(window), timer);
}

unsigned Win32Platform::GetTickCount() { return ::GetTickCount(); }

bool Win32Platform::RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                   unsigned virtualKey) {
    return ::RegisterHotKey(ToHwnd(window), static_cast<int>(id), modifiers, virtualKey) != 0;
}

void Win32Platform::UnregisterHotKey(WindowHandle window, unsigned id) {
    ::UnregisterHotKey(ToHwnd(window), static_cast<int>(id));
}

const char* Win32Platform::CommandLine() { return ArgumentText(GetCommandLineA()); }

void Win32Platform::MessageBoxA(const char* text, const char* title, unsigned style) {
    ::MessageBoxA(nullptr, text, title, style);
}

bool Win32Platform::CreateBackdropWindow(BackdropEvents& events) {
    return backdrop_.Create(events);
}

WindowHandle Win32Platform::BackdropWindow() { return FromHwnd(backdrop_.Get()); }

bool Win32Platform::IsBackdropVisible() { return backdrop_.Visible(); }

void Win32Platform::HideBackdrop() { backdrop_.Hide(); }

bool Win32Platform::SetBackdropColour(std::int32_t colour) { return backdrop_.SetColour(colour); }

void Win32Platform::MoveBackdrop(int left, int top, int width, int height) {
    backdrop_.Move(left, top, width, height);
}

bool Win32Platform::MakeBackdropLayered(bool clickThrough, std::uint8_t alpha) {
    return backdrop_.MakeLayered(clickThrough, alpha);
}

void Win32Platform::SetBackdropAlpha(std::uint8_t alpha) { backdrop_.SetAlpha(alpha); }

int Win32Platform::RunMessageLoop() {
    MSG message;
    // No TranslateMessage: the backdrop reads key-down alone, and characters
    // made from every key would only queue messages that nobody reads.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return static_cast<int>(message.wParam);
}

}  // namespace velumbra
