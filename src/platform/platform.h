// The one seam between the program and Windows: every window-manager call
// and forms-runtime facility the program uses. The Win32 implementation
// lives in win32_platform.cpp; the host tests use a recording fake.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace velumbra {

// The events the forms runtime raises for the one window it carries.
class FormEvents {
public:
    virtual void OnLoad() = 0;
    // The shift state is not read: nothing uses it, and each read of it is a
    // call into the window manager on every tracking request.
    virtual void OnKeyDown(unsigned keyCode) = 0;
    virtual void OnTimer() = 0;
    virtual void OnCloseRequest(bool& cancel) = 0;
    // The display's size or layout changed (WM_DISPLAYCHANGE).
    virtual void OnDisplayChange() = 0;

protected:
    ~FormEvents() = default;
};

class Platform {
public:
    // Window manager and kernel.
    virtual WindowHandle GetForegroundWindow() = 0;
    virtual int GetClassNameA(WindowHandle window, char* buffer, int bufferSize) = 0;
    virtual bool IsIconic(WindowHandle window) = 0;
    virtual void SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx,
                              int cy, unsigned flags) = 0;
    virtual void ShowWindow(WindowHandle window, int command) = 0;
    virtual WindowHandle FindWindowA(const char* className, const char* windowName) = 0;
    // True when the target handled the message within the limit.
    virtual bool SendMessageTimeoutA(WindowHandle window, unsigned message, MessageParam wParam,
                                     MessageLong lParam, unsigned flags, unsigned timeoutMs) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
    virtual void PostMessageA(WindowHandle window, unsigned message, MessageParam wParam,
                              MessageLong lParam) = 0;
    virtual unsigned RegisterWindowMessageA(const char* name) = 0;
    // Both registrations are looked up when called; false when the function
    // cannot be found, and then nothing was called.
    virtual bool RegisterShellHookWindow(WindowHandle window) = 0;
    virtual bool ShellOrdinal181(WindowHandle window, unsigned flags) = 0;
    // SetWindowLongPtrA with a window-procedure index; returns what it replaced.
    virtual WindowProc SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) = 0;
    virtual MessageResult CallWindowProcA(WindowProc procedure, WindowHandle window,
                                          unsigned message, MessageParam wParam,
                                          MessageLong lParam) = 0;
    virtual void GetVersionExA(OsVersionRecord& record) = 0;
    virtual int GetSystemMetrics(int index) = 0;
    // Both monitor functions are looked up in USER32 when first called: the
    // systems of major version 4 lack them. MonitorFromWindow answers 0, and
    // GetMonitorArea false, where they are missing.
    virtual MonitorHandle MonitorFromWindow(WindowHandle window, unsigned flags) = 0;
    // The monitor's whole area (GetMonitorInfoA's rcMonitor).
    virtual bool GetMonitorArea(MonitorHandle monitor, ScreenArea& area) = 0;
    // A named mutex, made or opened; 0 when it cannot be had.
    virtual KernelHandle CreateMutexA(const char* name) = 0;
    virtual WaitResult WaitForSingleObject(KernelHandle object, unsigned timeoutMs) = 0;
    virtual void ReleaseMutex(KernelHandle mutex) = 0;
    virtual void CloseHandle(KernelHandle object) = 0;

    // Forms runtime.
    // The argument text of this start, without the program's own path.
    virtual const char* CommandLine() = 0;
    // Creates the form's window hidden, starts its timer and raises the
    // load event; false when the window could not be made.
    virtual bool LoadForm(FormEvents& events) = 0;
    virtual WindowHandle FormHwnd() = 0;
    virtual bool FormVisible() = 0;
    virtual void SetFormVisible(bool visible) = 0;
    // False, and the colour unchanged, when the value is no colour.
    virtual bool SetFormBackColor(std::int32_t colour) = 0;
    // Pixels: the form covers exactly what is asked.
    virtual void MoveForm(int left, int top, int width, int height) = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;
    // Modal; titled with the program's title.
    virtual void MessageBoxA(const char* text, unsigned style) = 0;
    // Ends the program at once (returns only in the host tests).
    virtual void End(int exitStatus) = 0;

protected:
    ~Platform() = default;
};

// The platform the program runs on; set once by main (or by a test).
Platform& Os();
void UsePlatform(Platform* platform);

}  // namespace velumbra
