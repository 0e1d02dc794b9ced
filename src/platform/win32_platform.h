// The platform on real Windows.
#pragma once

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32_backdrop_window.h"
#include "platform/win32_late_bound.h"
#include "platform/win32_owners.h"

namespace velumbra {

class Win32Platform final : public Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    WindowHandle GetForegroundWindow() override;
    int GetClassNameA(WindowHandle window, char* buffer, int bufferSize) override;
    bool IsIconic(WindowHandle window) override;
    void SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int cx, int cy,
                      unsigned flags) override;
    void ShowWindow(WindowHandle window, int command) override;
    WindowHandle FindWindowA(const char* className, const char* windowName) override;
    bool SendMessageTimeoutA(WindowHandle window, unsigned message, MessageParam wParam,
                             MessageLong lParam, unsigned flags, unsigned timeoutMs) override;
    bool IsWindow(WindowHandle window) override;
    void PostMessageA(WindowHandle window, unsigned message, MessageParam wParam,
                      MessageLong lParam) override;
    unsigned RegisterWindowMessageA(const char* name) override;
    bool RegisterShellHookWindow(WindowHandle window) override;
    bool RegisterShellHookByOrdinal(WindowHandle window, unsigned flags) override;
    WindowProc SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) override;
    MessageResult CallWindowProcA(WindowProc procedure, WindowHandle window, unsigned message,
                                  MessageParam wParam, MessageLong lParam) override;
    void GetVersionExA(OsVersionRecord& record) override;
    long GetWindowLongA(WindowHandle window, int index) override;
    WindowHandle GetWindow(WindowHandle window, unsigned command) override;
    WindowHandle GetDesktopWindow() override;
    WindowHandle GetShellWindow() override;
    bool GetAncestor(WindowHandle window, unsigned flags, WindowHandle& ancestor) override;
    bool DwmGetWindowAttribute(WindowHandle window, unsigned attribute,
                               std::uint32_t& value) override;
    int GetSystemMetrics(int index) override;
    MonitorHandle MonitorFromWindow(WindowHandle window, unsigned flags) override;
    bool GetMonitorArea(MonitorHandle monitor, ScreenArea& area) override;
    KernelHandle CreateMutexA(const char* name) override;
    WaitResult WaitForSingleObject(KernelHandle object, unsigned timeoutMs) override;
    void ReleaseMutex(KernelHandle mutex) override;
    void CloseHandle(KernelHandle object) override;
    void SetTimer(WindowHandle window, unsigned timer, unsigned intervalMs) override;
    void KillTimer(WindowHandle window, unsigned timer) override;
    unsigned GetTickCount() override;
    bool RegisterHotKey(WindowHandle window, unsigned id, unsigned modifiers,
                        unsigned virtualKey) override;
    void UnregisterHotKey(WindowHandle window, unsigned id) override;
    const char* CommandLine() override;
    void MessageBoxA(const char* text, const char* title, unsigned style) override;

    bool CreateBackdropWindow(BackdropEvents& events) override;
    WindowHandle BackdropWindow() override;
    bool IsBackdropVisible() override;
    void HideBackdrop() override;
    bool SetBackdropColour(std::int32_t colour) override;
    void MoveBackdrop(int left, int top, int width, int height) override;
    bool MakeBackdropLayered(bool clickThrough, std::uint8_t alpha) override;
    void SetBackdropAlpha(std::uint8_t alpha) override;
    int RunMessageLoop() override;

private:
    Win32BackdropWindow backdrop_;
    OwnedLibrary shell32_;  // loaded for the export by ordinal 181 alone
    OwnedLibrary dwmapi_;   // loaded, where there is one, for cloaked windows
    LateBound registerShellHookWindow_;
    LateBound registerShellHookByOrdinal_;
    LateBound monitorFromWindow_;
    LateBound getMonitorInfo_;
    LateBound getShellWindow_;
    LateBound getAncestor_;
    LateBound dwmGetWindowAttribute_;
};

}  // namespace velumbra
