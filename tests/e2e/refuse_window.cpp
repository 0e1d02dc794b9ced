// A hook library for the start-failure group: installed for every thread, it
// refuses the creation of any window of the backdrop's class, so that a
// start of velumbra.exe cannot make its window.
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
