// What the program asks about other windows and the screens, on Windows.
#pragma once

#include <windows.h>

#include "platform/other_windows.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

class Win32OtherWindows final : public OtherWindows {
public:
    explicit Win32OtherWindows(LateBound& late) : late_(late) {}
    Win32OtherWindows(const Win32OtherWindows&) = delete;
    Win32OtherWindows& operator=(const Win32OtherWindows&) = delete;

    WindowHandle Foreground() override;
    int ClassName(WindowHandle window, char* buffer, int bufferSize) override;
    bool IsMinimised(WindowHandle window) override;
    bool IsToolWindow(WindowHandle window) override;
    bool IsTopmost(WindowHandle window) override;
    bool IsCloaked(WindowHandle window) override;
    bool IsDesktop(WindowHandle window) override;
    bool RootOwner(WindowHandle window, WindowHandle& root) override;
    WindowHandle Owner(WindowHandle window) override;
    int ProgramPath(WindowHandle window, PathWay way, char* buffer, int bufferSize) override;
    ProcessId ProcessOf(WindowHandle window) override;
    int WindowsOfProcess(ProcessId process, WindowHandle* found, int most) override;
    int UserNotificationState() override;
    bool IsFramed(WindowHandle window) override;
    bool WindowArea(WindowHandle window, ScreenArea& area) override;
    WindowLook LookAt(WindowHandle window, ScreenArea& area) override;
    ScreenArea PrimaryScreen() override;
    ScreenArea VirtualScreen() override;
    int Monitors(ScreenArea* areas, int most) override;
    bool Same(Text a, Text b) override;

private:
    LateBound& late_;
};

}  // namespace velumbra
