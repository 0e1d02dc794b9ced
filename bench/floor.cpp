// The floor the benchmark measures velumbra.exe against: the least any
// program can do for the same behaviour. A hidden, screen-sized tool window
// with the same 1000 ms timer, whose window procedure, on each tick and on
// each "SHELLHOOK" notification of a window created or activated (code 1 or
// 4), makes the four reads of a tracking pass itself and shows itself behind
// a console in front with the same three calls, or hides. No forms layer, no
// posted request, no virtual calls. Ctrl+Alt+F, where it can have the key,
// pauses it (hidden) and resumes it (a pass), as Velumbra's pause key does;
// Ctrl+Alt+J hides it while held and shows it again at the release, seen by
// raw input registered only while the key is held, as Velumbra's peek key.
//   bench_floor.exe         the floor
//   bench_floor.exe /end    ends at once: the least a second start can do
//
// Built once more as the floor for following windows by event
// (FLOOR_EVENTS), bench_floor_events.exe, hooked for the same events as
// Velumbra (out of context) from the processes of the windows it follows
// only: with "/pin=CAPTION" it cuts that window out of itself and follows
// it ("/pins=N": those captioned "Pinned 0" to "Pinned N-1"), looking at
// each on its tick as Velumbra does; with "/monitor" it covers the monitor of the window in front
// and moves there as that window moves; with "/group" it cuts out the other shown windows of the
// program in front, read again only as one of them is shown, hidden or destroyed. The window in
// front's process is hooked again as it changes.
//
// Built twice more, to measure what Velumbra's own design adds to it, step
// by step (FLOOR_STEPS):
//   1  bench_floor_posted.exe      each notification posts a request that
//                                  runs the pass, as Velumbra's hook does
//   2  bench_floor_passed_on.exe   besides, a second window procedure stands
//                                  in front and passes every message on with
//                                  CallWindowProcA, as Velumbra's hook does
#include <windows.h>

#include <cstdlib>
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

// The event floor's window, the windows it cuts out, whether it follows the
// monitor of the window in front or lights its program's other windows, and
// the process hooked.
HWND floorWindow;
constexpr int kMostPinned = 32;
HWND pinned[kMostPinned];
int pinnedCount;
bool followsMonitor;
bool group;
DWORD hookedProcess;
HWINEVENTHOOK hooks[4];
// The program in front's other shown windows, with "/group".
constexpr int kMostLit = 32;
HWND lit[kMostLit];
int litCount;
HWND litFor;

// The followed windows, as last cut out: where each was, and whether it
// showed.
RECT holes[kMostPinned + kMostLit];
bool holeShown[kMostPinned + kMostLit];

// Where the followed windows are now, cut out of the whole window; each
// looked at as Velumbra looks (where it is, minimised, shown). Only where
// one changed, or asked, is the region set.
void CutOut(bool always = true) {
    HWND windows[kMostPinned + kMostLit];
    int count = 0;
    for (int i = 0; i < pinnedCount; ++i) windows[count++] = pinned[i];
    for (int i = 0; i < litCount; ++i) windows[count++] = lit[i];
    bool changed = always;
    for (int i = 0; i < count; ++i) {
        RECT place{};
        GetWindowRect(windows[i], &place);
        const bool shown = !IsIconic(windows[i]) && IsWindowVisible(windows[i]);
        changed = changed || !EqualRect(&place, &holes[i]) || shown != holeShown[i];
        holes[i] = place;
        holeShown[i] = shown;
    }
    if (!changed) return;
    RECT own{};
    GetWindowRect(floorWindow, &own);
    HRGN region = CreateRectRgn(0, 0, own.right - own.left, own.bottom - own.top);
    for (int i = 0; i < count; ++i) {
        if (!holeShown[i]) continue;
        HRGN hole = CreateRectRgn(holes[i].left - own.left, holes[i].top - own.top,
                                  holes[i].right - own.left, holes[i].bottom - own.top);
        CombineRgn(region, region, hole, RGN_DIFF);
        DeleteObject(hole);
    }
    SetWindowRgn(floorWindow, region, TRUE);
}

BOOL CALLBACK AddLit(HWND window, LPARAM) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == hookedProcess && window != litFor && IsWindowVisible(window) &&
        litCount < kMostLit)
        lit[litCount++] = window;
    return TRUE;
}

// The program's list, read anew.
void ReadLit() {
    litCount = 0;
    EnumWindows(&AddLit, 0);
    CutOut();
}

void CoverMonitorOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return;
    const RECT& area = info.rcMonitor;
    SetWindowPos(floorWindow, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// As Velumbra's: a top-level window's own events only.
void CALLBACK WindowChanged(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                            DWORD) {
    if (object != OBJID_WINDOW || child != CHILDID_SELF) return;
    if ((GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0) return;
    if (group && litFor != nullptr &&
        (event == EVENT_OBJECT_SHOW || event == EVENT_OBJECT_HIDE ||
         event == EVENT_OBJECT_DESTROY)) {
        ReadLit();
        return;
    }
    bool followed = false;
    for (int i = 0; i < pinnedCount && !followed; ++i) followed = pinned[i] == window;
    for (int i = 0; i < litCount && !followed; ++i) followed = lit[i] == window;
    if (followed) CutOut();
    if (followsMonitor && window == GetForegroundWindow()) CoverMonitorOf(window);
}

// The same ranges as Velumbra's, from one process.
void HookProcess(DWORD process) {
    if (process == hookedProcess) return;
    for (HWINEVENTHOOK& hook : hooks) {
        if (hook != nullptr) UnhookWinEvent(hook);
        hook = nullptr;
    }
    hookedProcess = process;
    if (process == 0) return;
    const DWORD ranges[4][2] = {{EVENT_SYSTEM_MOVESIZESTART, EVENT_SYSTEM_MOVESIZEEND},
                                {EVENT_SYSTEM_MINIMIZESTART, EVENT_SYSTEM_MINIMIZEEND},
                                {EVENT_OBJECT_DESTROY, EVENT_OBJECT_HIDE},
                                {EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE}};
    for (int i = 0; i < 4; ++i)
        hooks[i] = SetWinEventHook(ranges[i][0], ranges[i][1], nullptr, &WindowChanged, process, 0,
                                   WINEVENT_OUTOFCONTEXT);
}

// With "/monitor" or "/group", the process of the window shown behind.
void FollowFront(HWND front) {
    if (!FLOOR_EVENTS || (!followsMonitor && !group)) return;
    DWORD process = 0;
    GetWindowThreadProcessId(front, &process);
    HookProcess(process);
    if (group && front != litFor) {
        litFor = front;
        ReadLit();
    }
}

UINT shellHookMessage;
bool paused;
bool peeking;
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
    const bool wanted = IsConsole(className, length) && !minimised && !paused && !peeking;
    if (wanted == visible) return;
    if (!wanted) {
        ShowWindow(self, SW_HIDE);
        return;
    }
    SetWindowPos(self, foreground, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    SetWindowPos(self, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    FollowFront(foreground);
    ShowWindow(self, SW_SHOWNOACTIVATE);
}

constexpr int kPauseKey = 1, kPeekKey = 2;
constexpr UINT kPeekLetter = 'J';

// The keyboard's raw input to the window, even while another is in front;
// or none.
void WatchKeys(HWND window, bool watch) {
    RAWINPUTDEVICE keyboard{};
    keyboard.usUsagePage = 1;
    keyboard.usUsage = 6;
    keyboard.dwFlags = watch ? RIDEV_INPUTSINK : RIDEV_REMOVE;
    keyboard.hwndTarget = watch ? window : nullptr;
    RegisterRawInputDevices(&keyboard, 1, sizeof keyboard);
}

// The peek key's letter let go: back, as a pass has it.
void OnRawInput(HWND window, LPARAM lParam) {
    RAWINPUT input;
    UINT size = sizeof input;
    if (GetRawInputData(reinterpret_cast<HRAWINPUT>(lParam), RID_INPUT, &input, &size,
                        sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
        return;
    if (!peeking || input.header.dwType != RIM_TYPEKEYBOARD ||
        (input.data.keyboard.Flags & RI_KEY_BREAK) == 0 || input.data.keyboard.VKey != kPeekLetter)
        return;
    peeking = false;
    WatchKeys(window, false);
    Pass(window);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER || message == WM_KEYDOWN) {
        Pass(window);
        // The tick looks at each followed window, as Velumbra's does, for
        // what no event told.
        if (message == WM_TIMER && IsWindowVisible(window)) CutOut(false);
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
    if (message == WM_HOTKEY && wParam == kPeekKey) {
        if (peeking) return 0;  // the key's repeat
        peeking = true;
        WatchKeys(window, true);
        Pass(window);
        return 0;
    }
    if (message == WM_HOTKEY) {
        paused = !paused;
        Pass(window);
        return 0;
    }
    if (message == WM_INPUT) {
        OnRawInput(window, lParam);
        return DefWindowProcA(window, message, wParam, lParam);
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
    RegisterHotKey(window, kPauseKey, MOD_CONTROL | MOD_ALT, 'F');
    RegisterHotKey(window, kPeekKey, MOD_CONTROL | MOD_ALT, kPeekLetter);
    // The same registration as Velumbra's, looked up the same way.
    if (FARPROC found = GetProcAddress(GetModuleHandleA("user32.dll"), "RegisterShellHookWindow")) {
        RegisterShellHookWindowFunction registerWindow;
        std::memcpy(&registerWindow, &found, sizeof registerWindow);
        registerWindow(window);
    }
    if (FLOOR_EVENTS) {
        floorWindow = window;
        // "/pin=CAPTION": that window; "/pins=N": those captioned
        // "Pinned 0" to "Pinned N-1", as the benchmark names them.
        if (const char* count = std::strstr(commandLine, "/pins=")) {
            for (int i = 0; i < std::atoi(count + 6) && i < kMostPinned; ++i) {
                char caption[32];
                wsprintfA(caption, "Pinned %d", i);
                if (HWND found = FindWindowA(nullptr, caption)) pinned[pinnedCount++] = found;
            }
        } else if (const char* caption = std::strstr(commandLine, "/pin=")) {
            if (HWND found = FindWindowA(nullptr, caption + 5)) pinned[pinnedCount++] = found;
        }
        followsMonitor = std::strstr(commandLine, "/monitor") != nullptr;
        group = std::strstr(commandLine, "/group") != nullptr;
        if (pinnedCount > 0) {
            DWORD process = 0;
            GetWindowThreadProcessId(pinned[0], &process);
            HookProcess(process);
            CutOut();
        }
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
