// The baseline the benchmark compares velumbra.exe with: a bare hidden
// window with a 1000 ms timer that does nothing on its tick. It shows or
// hides itself when asked (the registered message "VelumbraBaselineToggle",
// wParam 1 to show), which is what a bare Win32 window costs for the same
// request; and it shows or hides in turn on the key Ctrl+Alt+N, what a bare
// window costs for a key press.
#include <windows.h>

static UINT toggleMessage;

static LRESULT CALLBACK BaselineProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == toggleMessage) {
        ShowWindow(window, wParam ? SW_SHOWNOACTIVATE : SW_HIDE);
        return 0;
    }
    if (message == WM_HOTKEY) {
        ShowWindow(window, IsWindowVisible(window) ? SW_HIDE : SW_SHOWNOACTIVATE);
        return 0;
    }
    if (message == WM_TIMER) return 0;
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    toggleMessage = RegisterWindowMessageA("VelumbraBaselineToggle");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BaselineProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = "VelumbraBaseline";
    RegisterClassA(&windowClass);
    HWND window =
        CreateWindowExA(WS_EX_TOOLWINDOW, "VelumbraBaseline", "VelumbraBaseline", WS_POPUP, 0, 0,
                        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                        nullptr, instance, nullptr);
    SetTimer(window, 1, 1000, nullptr);
    RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT, 'N');
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
