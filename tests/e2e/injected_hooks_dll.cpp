// Hooks the harness sets in velumbra.exe's process (Wine loads the library
// into each process whose thread a hook concerns):
// - RefuseBackdrop, a window-creation hook for every thread: refuses any
//   window of the backdrop's class, so that a start cannot make its window;
// - PaintOver, a message hook for velumbra's own thread: on the harness's
//   registered message it paints the window's corner in the colour that
//   wParam names, from inside the process, onto the window's own surface, so
//   that the harness can then see whether the program paints it over again;
// - CountTimers, a message hook for velumbra's own thread: counts the timer
//   messages its window takes but the tick's (id 1), in a property of the
//   window (kTimersCounted) that the harness reads: work that events about
//   windows started shows as a frame's timer.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK
    RefuseBackdrop(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const char* className = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszClass;
        if (HIWORD(reinterpret_cast<DWORD_PTR>(className)) != 0 &&
            lstrcmpA(className, "VelumbraBackdrop") == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK
    PaintOver(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE &&
        message->message == RegisterWindowMessageA("VelumbraE2ePaintOver")) {
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(message->wParam));
        HDC dc = GetDC(message->hwnd);
        RECT corner{0, 0, 40, 40};
        FillRect(dc, &corner, brush);
        ReleaseDC(message->hwnd, dc);
        DeleteObject(brush);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

extern "C" __declspec(dllexport) LRESULT CALLBACK
    CountTimers(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_TIMER &&
        message->wParam != 1 && message->lParam == 0) {
        const auto counted =
            reinterpret_cast<UINT_PTR>(GetPropA(message->hwnd, "VelumbraE2eTimers"));
        SetPropA(message->hwnd, "VelumbraE2eTimers", reinterpret_cast<HANDLE>(counted + 1));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
