// The one seam between the program and Windows: every window-manager call
// the program makes, and the backdrop's window, which the platform makes and
// keeps. The Win32 implementation is Win32Platform; the host tests use a
// recording fake.
#pragma once

#include <cstdint>

#include "base/values.h"

namespace velumbra {

// The backdrop window's own timer, which the platform starts with it.
constexpr unsigned kTickTimer = 1;
constexpr unsigned kTickIntervalMs = 1000;

// What happens to the backdrop's window, raised on the one thread.
class BackdropEvents {
public:
    // A WM_KEYDOWN: a posted tracking request, or a key pressed while the
    // backdrop is the active window. Its key is not read.
    virtual void OnTrackingRequest() = 0;
    virtual void OnTimer(unsigned timer) = 0;
    // A close request (WM_CLOSE), always granted: the window is destroyed
    // once this returns.
    virtual void OnClose() = 0;
    // The display's size or layout changed (WM_DISPLAYCHANGE).
    virtual void OnDisplayChange() = 0;
    // A key registered for the window was pressed (WM_HOTKEY).
    virtual void OnHotKey(unsigned id) = 0;

protected:
    ~BackdropEvents() = default;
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
    // Both registrations are looked up when called, never imported: false
    // when the function cannot be found, and then nothing was called.
    virtual bool RegisterShellHookWindow(WindowHandle window) = 0;
    virtual bool RegisterShellHookByOrdinal(WindowHandle window, unsigned flags) = 0;
    // SetWindowLongPtrA with a window-procedure index; returns what it replaced.
    virtual WindowProc SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) = 0;
    virtual MessageResult CallWindowProcA(WindowProc procedure, WindowHandle window,
                                          unsigned message, MessageParam wParam,
                                          MessageLong lParam) = 0;
    virtual void GetVersionExA(OsVersionRecord& record) = 0;
    virtual long GetWindowLongA(WindowHandle window, int index) = 0;
    virtual WindowHandle GetWindow(WindowHandle window, unsigned command) = 0;
    virtual WindowHandle GetDesktopWindow() = 0;
    // The next three are looked up when first called: the systems of major
    // version 4 lack GetShellWindow and GetAncestor, and dwmapi.dll came
    // with Vista. GetShellWindow answers 0 where it is missing; the other
    // two false, with nothing read.
    virtual WindowHandle GetShellWindow() = 0;
    virtual bool GetAncestor(WindowHandle window, unsigned flags, WindowHandle& ancestor) = 0;
    // A DWORD attribute of the window (DwmGetWindowAttribute).
    virtual bool DwmGetWindowAttribute(WindowHandle window, unsigned attribute,
                                       std::uint32_t& value) = 0;
    virtual int GetSystemMetrics(int index) = 0;
    // Both monitor functions are looked up in USER32 when first called: the
    // systems of major version 4 lack them. MonitorFromWindow answers 0, and
    // GetMonitorArea false, where they are missing.
    virtual MonitorHandle MonitorFromWindow(WindowHandle window, unsigned flags) = 0;
    // The monitor's whole area (GetMonitorInfoA's rcMonitor).
    virtual bool GetMonitorArea(MonitorHandle monitor, ScreenArea& area) = 0;
    // A named mutex, made or opened, not owned; 0 when it cannot be had.
    virtual KernelHandle CreateMutexA(const char* name) = 0;
    virtual WaitResult WaitForSingleObject(KernelHandle object, unsigned timeoutMs) = 0;
    virtual void ReleaseMutex(KernelHandle mutex) = 0;
    virtual void CloseHandle(KernelHandle object) = 0;
    // A timer of a window, raised as that window's OnTimer(timer).
    virtual void SetTimer(WindowHandle window, unsigned timer, unsigned intervalMs) = 0;
    virtual void KillTimer(WindowHandle window, unsigned timer) = 0;
    virtual unsigned GetTickCount() = 0;
    // False when the key cannot be had, or the modifiers are refused.
    virtual bool RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                                unsigned virtualKey) = 0;
    virtual void UnregisterHotKey(WindowHandle window, unsigned id) = 0;
    // The argument text of this start, without the program's own path.
    virtual const char* CommandLine() = 0;
    // Modal, owned by no window.
    virtual void MessageBoxA(const char* text, const char* title, unsigned style) = 0;

    // The backdrop's window: a borderless popup captioned "VelumbraBlackWindow"
    // without a taskbar button. Made hidden, black, with its tick timer
    // running; false when it could not be made. It lives until its close
    // request, and raises its events until then.
    virtual bool CreateBackdropWindow(BackdropEvents& events) = 0;
    virtual WindowHandle BackdropWindow() = 0;
    virtual bool IsBackdropVisible() = 0;
    virtual void HideBackdrop() = 0;
    // False, and the colour unchanged, when the value is no colour.
    virtual bool SetBackdropColour(std::int32_t colour) = 0;
    // In pixels: the window covers exactly what is asked.
    virtual void MoveBackdrop(int left, int top, int width, int height) = 0;
    // Makes the window translucent (WS_EX_LAYERED, with WS_EX_TRANSPARENT
    // when clicks are to pass through it) at alpha, before it shows. False,
    // and nothing changed, where the system lacks SetLayeredWindowAttributes
    // (looked up at run time): the window stays opaque.
    virtual bool MakeBackdropLayered(bool clickThrough, std::uint8_t alpha) = 0;
    // Once layered: its alpha, 0 transparent to 255 opaque.
    virtual void SetBackdropAlpha(std::uint8_t alpha) = 0;
    // Runs until the backdrop's window is gone; returns the exit status.
    virtual int RunMessageLoop() = 0;

protected:
    ~Platform() = default;
};

}  // namespace velumbra
