// The floor the benchmark measures velumbra.exe against: the least any
// program can do for the same behaviour. A hidden, screen-sized tool window
// with the same 1000 ms timer, whose window procedure, on each tick and on
// each "SHELLHOOK" notification of a window created or activated (code 1 or
// 4), makes the four reads of a tracking pass itself and shows itself behind
// a console in front with the same three calls, or hides. No forms layer, no
// posted request, no virtual calls. Ctrl+Alt+F, where it can have the key,
// pauses it (hidden) and resumes it (a pass), as Velumbra's pause key does.
//   bench_floor.exe         the floor
//   bench_floor.exe /end    ends at once: the least a second start can do
//
// Built once more as the floor for following windows by event
// (FLOOR_EVENTS), bench_floor_events.exe: besides the floor's job, with
// "/pin=CAPTION" it cuts that window out of itself and, on each of the
// system's EVENT_OBJECT_LOCATIONCHANGE for it (out of context, no timer),
// cuts it out where it is now; with "/monitor" it covers the monitor of the
// window in front, and moves there on that window's location change.
//
// Built twice more, to measure what Velumbra's own design adds to it, step
// by step (FLOOR_STEPS):
//   1  bench_floor_posted.exe      each notification posts a request that
//                                  runs the pass, as Velumbra's hook does
//   2  bench_floor_passed_on.exe   besides, a second window procedure stands
//                                  in front and passes every message on with
//                                  CallWindowProcA, as Velumbra's hook does
#include <windows.h>

#include <cstring>

namespace {

#ifndef FLOOR_STEPS
#define FLOOR_STEPS 0
#endif
#ifndef FLOOR_EVENTS
#define FLOOR_EVENTS 0
#endif
constexpr bool kPostsRequest = FLOOR_STEPS >= 1;
constexpr bool kPassesOn = FLOOR_STEPS >= 2;
constexpr const char* kNames[] = {"VelumbraFloor", "VelumbraFloorPosted", "VelumbraFloorPassedOn",
                                  "VelumbraFloorEvents"};
constexpr int kName = FLOOR_EVENTS ? 3 : FLOOR_STEPS;

// The event floor's window, the window it cuts out, and whether it follows
// the monitor of the window in front.
HWND floorWindow;
HWND pinned;
bool followsMonitor;

// Where the window is now, cut out of the whole window.
void CutOutPinned() {
    RECT place{}, own{};
    GetWindowRect(pinned, &place);
    GetWindowRect(floorWindow, &own);
    HRGN region = CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top);
    HRGN hole = CreateRectRgn(place.left - own.left, place.top - own.top, place.right - own.left,
                              place.bottom - own.top);
    CombineRgn(region, region, hole, RGN_DIFF);
    DeleteObject(hole);
    SetWindowRgn(floorWindow, region, TRUE);
}

void CoverMonitorOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return;
    const RECT& area = info.rcMonitor;
    SetWindowPos(floorWindow, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CALLBACK WindowMoved(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object != OBJID_WINDOW) return;
    if (window == pinned && pinned != nullptr) CutOutPinned();
    if (followsMonitor && window == GetForegroundWindow()) CoverMonitorOf(window);
}

UINT shellHookMessage;
bool paused;
char className[260];
WNDPROC previousProc;

bool IsConsole(const char* name, int length) {
    return (length == 18 && std::memcmp(name, "ConsoleWindowClass", 18) == 0) ||
           (length == 3 && std::memcmp(name, "tty", 3) == 0);
}

void Pass(HWND self) {
    HWND foreground = GetForegroundWindow();
    const int length = GetClassNameA(foreground, className, sizeof className);
    const bool minimised = IsIconic(foreground) != 0;
    const bool visible = IsWindowVisible(self) != 0;
    const bool wanted = IsConsole(className, length) && !minimised && !paused;
    if (wanted == visible) return;
    if (!wanted) {
        ShowWindow(self, SW_HIDE);
        return;
    }
    SetWindowPos(self, foreground, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SetWindowPos(self, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(self, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER || message == WM_KEYDOWN) {
        Pass(window);
        return 0;
    }
    if (message == shellHookMessage && message != 0) {
        const WPARAM code = wParam & 0xFF;
        if ((code == HSHELL_WINDOWCREATED || code == HSHELL_WINDOWACTIVATED) &&
            reinterpret_cast<HWND>(lParam) != window) {
            if (kPostsRequest)
                PostMessageA(window, WM_KEYDOWN, 0, 0);
            else
                Pass(window);
        }
        return 0;
    }
    if (message == WM_HOTKEY) {
        paused = !paused;
        Pass(window);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PassOnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(previousProc, window, message, wParam, lParam);
}

using RegisterShellHookWindowFunction = BOOL(WINAPI*)(HWND);

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    if (std::strstr(commandLine, "/end") != nullptr) return 0;
    const char* name = kNames[kName];
    shellHookMessage = RegisterWindowMessageA("SHELLHOOK");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
    HWND window =
        CreateWindowExA(WS_EX_TOOLWINDOW, name, name, WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    SetTimer(window, 1, 1000, nullptr);
    // The first floor started has it; another copy goes without.
    RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT, 'F');
    // The same registration as Velumbra's, looked up the same way.
    if (FARPROC found = GetProcAddress(GetModuleHandleA("user32.dll"), "RegisterShellHookWindow")) {
        RegisterShellHookWindowFunction registerWindow;
        std::memcpy(&registerWindow, &found, sizeof registerWindow);
        registerWindow(window);
    }
    if (FLOOR_EVENTS) {
        floorWindow = window;
        if (const char* caption = std::strstr(commandLine, "/pin="))
            pinned = FindWindowA(nullptr, caption + 5);
        followsMonitor = std::strstr(commandLine, "/monitor") != nullptr;
        if (pinned != nullptr) CutOutPinned();
        SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE, nullptr,
                        &WindowMoved, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    }
    if (kPassesOn)
        previousProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PassOnProc)));
    // Up at once with a console in front.
    Pass(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
