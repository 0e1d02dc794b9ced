/*
 * Keeps a desk of windows in steady motion and announces each scripted move as an accessibility
 * event. Both entry points register a class on DeskProc, create their windows, then step a frame
 * counter through NextFrame, which pumps messages and paces the loop, and Move, which places a
 * window and then tells of it. All of it runs on one thread, the one that owns the windows, so one
 * pump serves them all. Closing the window handed to NextFrame ends the run.
 */
#include "busy_desk.h"

#include <windows.h>

#include <cmath>
#include <cstdio>

namespace bench {

namespace {

constexpr DWORD kFrameMs = 16;  // 60 a second

LRESULT CALLBACK DeskProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        SetForegroundWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterDeskClass(const char* name) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DeskProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// Shown behind the others and without the activation: the desk works
// while the console stays in front. WS_EX_TRANSPARENT keeps it out of
// Wine's z-order re-sync, as the stand-ins are.
HWND OpenWindow(const char* className, const char* caption, int x, int y, int width, int height) {
    HWND window = CreateWindowExA(WS_EX_TRANSPARENT | WS_EX_NOACTIVATE, className, caption,
                                  WS_OVERLAPPEDWINDOW, x, y, width, height, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // The window was created hidden, so it is first seen already at the bottom; the zeros for
    // place and size are ignored under the flags.
    SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

void Move(HWND window, int x, int y, int width, int height) {
    SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Raised after the move, so a listener that asks for the rectangle reads the new place.
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, window, OBJID_WINDOW, CHILDID_SELF);
}

// Messages until the next frame; false once the desk is closed.
bool NextFrame(HWND closes) {
    const DWORD until = GetTickCount() + kFrameMs;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // PeekMessageA hands over posted messages only, so this catches a posted WM_CLOSE. A
            // sent one goes straight to DeskProc, where the default handling destroys the window,
            // and the IsWindow check below ends the run.
            if (message.message == WM_CLOSE && message.hwnd == closes) return false;
            if (message.message == WM_QUIT) return false;
            DispatchMessageA(&message);
        }
        if (!IsWindow(closes)) return false;
        const DWORD now = GetTickCount();
        // The signed difference holds when the tick count wraps: until 5 and now 0xFFFFFFFB give
        // 10 ms left. Until 1016 and now 1020 give -4, so the frame is due.
        if (static_cast<int>(until - now) <= 0) return true;
        // A message ends the wait early; the loop then drains the queue and waits only for what is
        // left.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, until - now, QS_ALLINPUT);
    }
}

}  // namespace

int RunBusyDesk() {
    RegisterDeskClass("BenchBusyDesk");
    constexpr int kWindows = 20;
    HWND windows[kWindows];
    for (int i = 0; i < kWindows; ++i) {
        char caption[32];
        std::snprintf(caption, sizeof caption, "Busy desk %d", i);
        // Five to a row: window 7 is in column 2, row 1, at 400, 490. Rows are 70 apart and
        // windows 120 high, so rows overlap.
        windows[i] =
            OpenWindow("BenchBusyDesk", caption, 20 + (i % 5) * 190, 420 + (i / 5) * 70, 180, 120);
    }
    // The animation: a child window that moves inside the first.
    HWND animation =
        CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 0, 0, 20, 20,
                        windows[0], nullptr, GetModuleHandleA(nullptr), nullptr);
    // The caret, in the second, as an editor's.
    SendMessageA(windows[1], WM_SETFOCUS, 0, 0);
    CreateCaret(windows[1], nullptr, 2, 16);
    // A new caret is hidden until shown.
    ShowCaret(windows[1]);
    for (int frame = 0; NextFrame(windows[0]); ++frame) {
        const double angle = frame * 0.05;
        // Each window circles its grid place at a radius of 10 pixels, one radian ahead of the one
        // before; a turn takes about 126 frames.
        for (int i = 0; i < kWindows; ++i)
            Move(windows[i], 20 + (i % 5) * 190 + static_cast<int>(10 * std::cos(angle + i)),
                 420 + (i / 5) * 70 + static_cast<int>(10 * std::sin(angle + i)), 180, 120);
        // In the parent's client coordinates: x runs from 0 to 139, then jumps back to 0.
        SetWindowPos(animation, nullptr, frame % 140, 40, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, animation, OBJID_WINDOW, CHILDID_SELF);
        SetCaretPos(4 + frame % 150, 30);
        NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, windows[1], OBJID_CARET, CHILDID_SELF);
        // Wine takes no event without a window: the cursor's is told about
        // the window under it.
        NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, windows[2], OBJID_CURSOR, CHILDID_SELF);
    }
    return 0;
}

int RunGroupProgram() {
    RegisterDeskClass("ConsoleWindowClass");
    RegisterDeskClass("BenchGroupWindow");
    // Unlike the windows of OpenWindow this one can be activated, and its class name is the one
    // the floor takes for a console.
    HWND console = CreateWindowExA(WS_EX_TRANSPARENT, "ConsoleWindowClass", kGroupConsoleCaption,
                                   WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 400, 300, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND moving = OpenWindow("BenchGroupWindow", kGroupWindowCaption, 760, 60, 200, 150);
    SetForegroundWindow(console);
    for (int frame = 0; NextFrame(console); ++frame) Move(moving, 760 + frame % 60, 60, 200, 150);
    return 0;
}

}  // namespace bench
