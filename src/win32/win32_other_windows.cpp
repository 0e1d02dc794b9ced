#include "win32/win32_other_windows.h"

#include "rules/line/name_list.h"
#include "win32/handles.h"
#include "win32/program_text.h"

namespace velumbra {

namespace {

// OpenProcess: enough to read a program's path, from Vista on; before it,
// what GetModuleFileNameExA needs.
constexpr DWORD kQueryLimitedInformation = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION
// DwmGetWindowAttribute: whether the window is cloaked (not drawn).
constexpr DWORD kDwmwaCloaked = 14;

ScreenArea AreaOf(const RECT& rect) {
    return ScreenArea{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The monitors EnumDisplayMonitors names, as they come.
struct MonitorsFound {
    ScreenArea* areas;
    int most;
    int count;
};

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM found) {
    auto* monitors = reinterpret_cast<MonitorsFound*>(found);
    if (monitors->count < monitors->most) monitors->areas[monitors->count++] = AreaOf(*area);
    return TRUE;
}

// The id of the process that made the window; 0 where it is gone.
DWORD ProcessIdOf(WindowHandle window) {
    DWORD id = 0;
    GetWindowThreadProcessId(ToHwnd(window), &id);
    return id;
}

// The process that made the window, opened for access; none where it
// cannot be.
HANDLE OpenProcessOf(WindowHandle window, DWORD access) {
    const DWORD id = ProcessIdOf(window);
    return id == 0 ? nullptr : OpenProcess(access, FALSE, id);
}

// "/group": a process's shown windows, as EnumWindows names them from the
// top of the z-order.
struct ProgramWindows {
    DWORD process;
    WindowHandle* found;
    int most;
    int count;
};

BOOL CALLBACK AddProgramWindow(HWND window, LPARAM found) {
    auto* windows = reinterpret_cast<ProgramWindows*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == windows->process && IsWindowVisible(window))
        windows->found[windows->count++] = FromHwnd(window);
    return windows->count < windows->most;
}

}  // namespace

WindowHandle Win32OtherWindows::Foreground() { return FromHwnd(GetForegroundWindow()); }

// Windows NT reads it in Unicode, as UTF-8; Windows 95 and 98 in the ANSI
// code page.
int Win32OtherWindows::ClassName(WindowHandle window, char* buffer, int bufferSize) {
    const auto getClassNameW = late_.Unicode() ? late_.Get<LateFunction::GetClassNameW>() : nullptr;
    if (getClassNameW == nullptr) return GetClassNameA(ToHwnd(window), buffer, bufferSize);
    wchar_t name[kLongestClassName / 3 + 1];
    const int count = getClassNameW(ToHwnd(window), name, kLongestClassName / 3 + 1);
    return count > 0 ? ProgramTextOf(name, count, buffer, bufferSize) : 0;
}

bool Win32OtherWindows::IsMinimised(WindowHandle window) { return IsIconic(ToHwnd(window)) != 0; }

bool Win32OtherWindows::IsToolWindow(WindowHandle window) {
    return (GetWindowLongA(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
}

bool Win32OtherWindows::IsTopmost(WindowHandle window) {
    return (GetWindowLongA(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

bool Win32OtherWindows::IsCloaked(WindowHandle window) {
    const auto found = late_.Get<LateFunction::DwmGetWindowAttribute>();
    if (found == nullptr) return false;
    DWORD cloaked = 0;
    return found(ToHwnd(window), kDwmwaCloaked, &cloaked, sizeof cloaked) == S_OK && cloaked != 0;
}

bool Win32OtherWindows::IsDesktop(WindowHandle window) {
    const auto getShellWindow = late_.Get<LateFunction::GetShellWindow>();
    const HWND shell = getShellWindow != nullptr ? getShellWindow() : nullptr;
    return ToHwnd(window) == shell || ToHwnd(window) == GetDesktopWindow();
}

bool Win32OtherWindows::RootOwner(WindowHandle window, WindowHandle& root) {
    const auto found = late_.Get<LateFunction::GetAncestor>();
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

int Win32OtherWindows::ProgramPath(WindowHandle window, PathWay way, char* buffer, int bufferSize) {
    // Only the way asked for is looked up: the older one loads a library.
    const bool byName = way == PathWay::ImageName;
    if (!late_.Has(byName ? LateFunction::QueryFullProcessImageName
                          : LateFunction::GetModuleFileNameEx))
        return kNoSuchCall;
    const OwnedKernelHandle process(OpenProcessOf(
        window, byName ? kQueryLimitedInformation : PROCESS_QUERY_INFORMATION | PROCESS_VM_READ));
    if (!process.Holds()) return 0;
    wchar_t path[MAX_PATH];
    DWORD count = MAX_PATH;
    if (byName) {
        if (!late_.Get<LateFunction::QueryFullProcessImageName>()(process.Get(), 0, path, &count))
            return 0;
    } else {
        count =
            late_.Get<LateFunction::GetModuleFileNameEx>()(process.Get(), nullptr, path, MAX_PATH);
    }
    return count > 0 ? ProgramTextOf(path, static_cast<int>(count), buffer, bufferSize) : 0;
}

bool Win32OtherWindows::IsFramed(WindowHandle window) {
    const LONG style = GetWindowLongA(ToHwnd(window), GWL_STYLE);
    return (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME) != 0;
}

bool Win32OtherWindows::WindowArea(WindowHandle window, ScreenArea& area) {
    RECT rect;
    if (!GetWindowRect(ToHwnd(window), &rect)) return false;
    area = AreaOf(rect);
    return true;
}

ProcessId Win32OtherWindows::ProcessOf(WindowHandle window) {
    return static_cast<ProcessId>(ProcessIdOf(window));
}

int Win32OtherWindows::WindowsOfProcess(ProcessId process, WindowHandle* found, int most) {
    ProgramWindows windows{static_cast<DWORD>(process), found, most, 0};
    if (process == kNoProcess || most <= 0) return 0;
    EnumWindows(&AddProgramWindow, reinterpret_cast<LPARAM>(&windows));
    return windows.count;
}

int Win32OtherWindows::UserNotificationState() {
    const auto query = late_.Get<LateFunction::SHQueryUserNotificationState>();
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    return query != nullptr && query(&state) == S_OK ? static_cast<int>(state) : 0;
}

// A window that is gone has no place, so asking whether it is still a
// window first would cost another read.
WindowLook Win32OtherWindows::LookAt(WindowHandle window, ScreenArea& area) {
    if (!WindowArea(window, area)) return WindowLook::Gone;
    if (IsIconic(ToHwnd(window))) return WindowLook::Minimised;
    return IsWindowVisible(ToHwnd(window)) && !IsCloaked(window) ? WindowLook::Shown
                                                                 : WindowLook::Hidden;
}

int Win32OtherWindows::Monitors(ScreenArea* areas, int most) {
    const auto enumerate = late_.Get<LateFunction::EnumDisplayMonitors>();
    if (enumerate == nullptr) return 0;
    MonitorsFound found{areas, most, 0};
    enumerate(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&found));
    return found.count;
}

// As the system compares window classes and file names: A to Z at once;
// other letters, on Windows NT, in Unicode as the system upper-cases them.
bool Win32OtherWindows::Same(Text a, Text b) {
    if (EqualsIgnoringCase(a, b)) return true;
    const auto upper = late_.Unicode() ? late_.Get<LateFunction::CharUpperBuffW>() : nullptr;
    constexpr int kMost = kLongestClassName / 3 + 1;
    wchar_t wideA[kMost], wideB[kMost];
    const int countA = SystemTextOf(a.data, static_cast<int>(a.size), wideA, kMost, true);
    const int countB = SystemTextOf(b.data, static_cast<int>(b.size), wideB, kMost, true);
    if (upper == nullptr || countA <= 0 || countA != countB) return false;
    upper(wideA, static_cast<DWORD>(countA));
    upper(wideB, static_cast<DWORD>(countB));
    for (int i = 0; i < countA; ++i)
        if (wideA[i] != wideB[i]) return false;
    return true;
}

}  // namespace velumbra
