// The platform on real Windows: window-manager calls and a small forms
// runtime (one window, its timer and events, the message loop).
#pragma once

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32_objects.h"

namespace velumbra {

class Win32Platform final : public Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    // Runs until the form's window is gone; returns the exit status.
    int RunMessageLoop();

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
    bool ShellOrdinal181(WindowHandle window, unsigned flags) override;
    WindowProc SetWindowLongProc(WindowHandle window, int index, WindowProc procedure) override;
    MessageResult CallWindowProcA(WindowProc procedure, WindowHandle window, unsigned message,
                                  MessageParam wParam, MessageLong lParam) override;
    void GetVersionExA(OsVersionRecord& record) override;
    int GetSystemMetrics(int index) override;
    MonitorHandle MonitorFromWindow(WindowHandle window, unsigned flags) override;
    bool GetMonitorArea(MonitorHandle monitor, ScreenArea& area) override;
    KernelHandle CreateMutexA(const char* name) override;
    WaitResult WaitForSingleObject(KernelHandle object, unsigned timeoutMs) override;
    void ReleaseMutex(KernelHandle mutex) override;
    void CloseHandle(KernelHandle object) override;

    const char* CommandLine() override;
    bool LoadForm(FormEvents& events) override;
    WindowHandle FormHwnd() override;
    bool FormVisible() override;
    void SetFormVisible(bool visible) override;
    bool SetFormBackColor(std::int32_t colour) override;
    void MoveForm(int left, int top, int width, int height) override;
    int ScreenWidth() override;
    int ScreenHeight() override;
    void MessageBoxA(const char* text, unsigned style) override;
    void End(int exitStatus) override;

private:
    static LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    FormEvents* events_ = nullptr;
    WindowClassRegistration class_;
    OwnedWindow form_;
    WindowTimer timer_;
    SolidBrush ownBrush_;
    HBRUSH background_;  // ownBrush_, or a stock or system brush nobody frees
    LoadedLibrary shell32_;
    // USER32's monitor functions, looked up once; null where the system
    // lacks them.
    bool monitorFunctionsLookedUp_ = false;
    FARPROC monitorFromWindow_ = nullptr;
    FARPROC getMonitorInfo_ = nullptr;
    void LookUpMonitorFunctions();
};

}  // namespace velumbra
