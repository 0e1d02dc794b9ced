// A recording stand-in for the window manager and the backdrop's window.
// Every call is written to calls as one line of text, so tests read as the
// sequence of operations the program made.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace velumbra {

class FakePlatform final : public Platform {
public:
    FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // What the fake answers.
    std::string commandLine;
    WindowHandle foreground = 0;
    std::map<WindowHandle, std::string> classNames;
    std::map<WindowHandle, bool> iconic;
    WindowHandle foundWindow = 0;
    bool sendHandled = true;
    bool peerStillThere = false;  // IsWindow of the found window after a failed send
    bool createSucceeds = true;
    bool colourAccepted = true;
    unsigned shellHookMessageNumber = 0xC123;
    bool failVersionQuery = false;
    KernelHandle mutexHandle = 0x44;  // 0: the mutex cannot be made
    WaitResult lockWait = WaitResult::Signalled;
    std::uint32_t majorVersion = 6;
    bool registerShellHookWindowFound = true;
    bool ordinal181Found = true;
    WindowProc windowProcedure = nullptr;  // the window's own, replaced by SetWindowLongProc
    MessageResult previousProcResult = 0;
    WindowHandle backdropWindow = 0x100;
    bool backdropVisible = false;
    std::map<int, int> systemMetrics;  // 0 for any not given
    bool monitorFunctions = true;      // false: a system of major version 4
    std::map<WindowHandle, MonitorHandle> monitorOf;
    std::map<MonitorHandle, ScreenArea> monitorAreas;
    // Run inside the previous window procedure, as a close request would be.
    std::function<void(unsigned message)> duringCallWindowProc;
    int messageLoopStatus = 0;
    unsigned tickCount = 1000;
    bool layeredWindows = true;  // false: a system without SetLayeredWindowAttributes
    int backdropAlpha = -1;      // -1: not layered
    std::map<WindowHandle, long> exStyles;
    std::map<WindowHandle, WindowHandle> owners;  // GW_OWNER
    WindowHandle desktopWindow = 0x10;
    WindowHandle shellWindow = 0x11;  // 0: GetShellWindow is missing
    bool getAncestorFound = true;
    bool dwmapiFound = true;
    std::map<WindowHandle, bool> cloaked;
    bool hotKeyTaken = false;      // another program holds every key
    bool noRepeatRefused = false;  // a system before Windows 7

    // What the program did.
    std::vector<std::string> calls;
    std::vector<std::int32_t> colours;
    BackdropEvents* events = nullptr;

    // Lines of calls that begin with one of the given prefixes.
    std::vector<std::string> CallsStartingWith(const std::vector<std::string>& prefixes) const;
    std::size_t CountOf(const std::string& prefix) const;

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

    bool CreateBackdropWindow(BackdropEvents& backdropEvents) override;
    WindowHandle BackdropWindow() override;
    bool IsBackdropVisible() override;
    void HideBackdrop() override;
    bool SetBackdropColour(std::int32_t colour) override;
    void MoveBackdrop(int left, int top, int width, int height) override;
    bool MakeBackdropLayered(bool clickThrough, std::uint8_t alpha) override;
    void SetBackdropAlpha(std::uint8_t alpha) override;
    int RunMessageLoop() override;

private:
    void Record(const std::string& line) { calls.push_back(line); }
};

// Hex text of a number, as the fake writes handles and flags.
std::string Hex(std::uint64_t value);

// The backdrop window's own procedure as the fake hands it out.
MessageResult VELUMBRA_WINAPI FakeWindowProc(WindowHandle, unsigned, MessageParam, MessageLong);

}  // namespace velumbra
