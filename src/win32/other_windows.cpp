#include "win32/other_windows.h"

namespace velumbra {

namespace {

constexpr const char kDwmLibrary[] = "dwmapi.dll";
// DwmGetWindowAttribute: whether the window is cloaked (not drawn).
constexpr DWORD kDwmwaCloaked = 14;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

ScreenArea AreaOf(const RECT& rect) {
    return ScreenArea{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

using GetShellWindowFunction = HWND(WINAPI*)();
using GetAncestorFunction = HWND(WINAPI*)(HWND, UINT);
using DwmGetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
using MonitorFromWindowFunction = HMONITOR(WINAPI*)(HWND, DWORD);
using GetMonitorInfoFunction = BOOL(WINAPI*)(HMONITOR, MONITORINFO*);

}  // namespace

static_assert(sizeof(MonitorHandle) == sizeof(HMONITOR), "monitor handles");
static_assert(sizeof(WindowHandle) == sizeof(HWND), "window handles");

Win32OtherWindows::Win32OtherWindows()
    : getShellWindow_(kUserLibrary, "GetShellWindow"),
      getAncestor_(kUserLibrary, "GetAncestor"),
      dwmGetWindowAttribute_(kDwmLibrary, "DwmGetWindowAttribute"),
      monitorFromWindow_(kUserLibrary, "MonitorFromWindow"),
      getMonitorInfo_(kUserLibrary, "GetMonitorInfoA") {}

WindowHandle Win32OtherWindows::Foreground() { return FromHwnd(GetForegroundWindow()); }

int Win32OtherWindows::ClassName(WindowHandle window, char* buffer, int bufferSize) {
    return GetClassNameA(ToHwnd(window), buffer, bufferSize);
}

bool Win32OtherWindows::IsMinimised(WindowHandle window) { return IsIconic(ToHwnd(window)) != 0; }

bool Win32OtherWindows::IsToolWindow(WindowHandle window) {
    return (GetWindowLongA(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
}

bool Win32OtherWindows::IsTopmost(WindowHandle window) {
    return (GetWindowLongA(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool Win32OtherWindows::IsCloaked(WindowHandle window) {
    if (!dwmapi_.Holds()) dwmapi_ = OwnedLibrary(LoadLibraryA(kDwmLibrary));
    const auto found = dwmGetWindowAttribute_.Get<DwmGetWindowAttributeFunction>();
    if (found == nullptr) return false;
    DWORD cloaked = 0;
    return found(ToHwnd(window), kDwmwaCloaked, &cloaked, sizeof cloaked) == S_OK && cloaked != 0;
}

bool Win32OtherWindows::IsDesktop(WindowHandle window) {
    const auto getShellWindow = getShellWindow_.Get<GetShellWindowFunction>();
    const HWND shell = getShellWindow != nullptr ? getShellWindow() : nullptr;
    return ToHwnd(window) == shell || ToHwnd(window) == GetDesktopWindow();
}

bool Win32OtherWindows::RootOwner(WindowHandle window, WindowHandle& root) {
    const auto found = getAncestor_.Get<GetAncestorFunction>();
    if (found == nullptr) return false;
    root = FromHwnd(found(ToHwnd(window), GA_ROOTOWNER));
    return true;
}

WindowHandle Win32OtherWindows::Owner(WindowHandle window) {
    return FromHwnd(GetWindow(ToHwnd(window), GW_OWNER));
}

ScreenArea Win32OtherWindows::PrimaryScreen() {
    return ScreenArea{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

ScreenArea Win32OtherWindows::VirtualScreen() {
    return ScreenArea{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

MonitorHandle Win32OtherWindows::MonitorOf(WindowHandle window) {
    const auto found = monitorFromWindow_.Get<MonitorFromWindowFunction>();
    if (found == nullptr) return 0;
    return reinterpret_cast<MonitorHandle>(found(ToHwnd(window), MONITOR_DEFAULTTONEAREST));
}

bool Win32OtherWindows::MonitorArea(MonitorHandle monitor, ScreenArea& area) {
    const auto found = getMonitorInfo_.Get<GetMonitorInfoFunction>();
    if (found == nullptr) return false;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!found(reinterpret_cast<HMONITOR>(monitor), &info)) return false;
    area = AreaOf(info.rcMonitor);
    return true;
}

}  // namespace velumbra
