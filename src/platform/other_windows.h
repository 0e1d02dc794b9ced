// The seam, part two: what the program asks about other windows and the
// screens they are on. Reads only; nothing here changes a window.
#pragma once

#include "base/values.h"
#include "rules/line/program_names.h"

namespace velumbra {

// A look at a window that is lit: gone, minimised, not shown (hidden, or
// kept but not drawn: cloaked), or shown.
enum class WindowLook { Gone, Minimised, Hidden, Shown };

// Names come as the program's texts: UTF-8 on Windows NT, the ANSI code
// page on Windows 95 and 98; and they compare as the system compares them.
class OtherWindows : public NameCase {
public:
    // The window the user works in, or 0.
    virtual WindowHandle Foreground() = 0;
    // Its class name copied into buffer, zero-terminated; the count copied,
    // 0 for handle 0 or a failing read.
    virtual int ClassName(WindowHandle window, char* buffer, int bufferSize) = 0;
    virtual bool IsMinimised(WindowHandle window) = 0;
    // WS_EX_TOOLWINDOW: a palette or floating toolbar.
    virtual bool IsToolWindow(WindowHandle window) = 0;
    // WS_EX_TOPMOST: above every window that is not.
    virtual bool IsTopmost(WindowHandle window) = 0;
    // Kept by the system but not drawn (DWMWA_CLOAKED); false where dwmapi
    // is missing (before Vista).
    virtual bool IsCloaked(WindowHandle window) = 0;
    // The shell's desktop window or the system's.
    virtual bool IsDesktop(WindowHandle window) = 0;
    // The end of the window's chain of owners (GetAncestor, looked up when
    // first called: 0 when it has none); false, with nothing read, where the
    // function is missing.
    virtual bool RootOwner(WindowHandle window, WindowHandle& root) = 0;
    // The window's owner, or 0.
    virtual WindowHandle Owner(WindowHandle window) = 0;

    // The full path of the program that owns the window, copied into
    // buffer, zero-terminated; the count copied, 0 where the process cannot
    // be opened or its path read; kNoSuchCall where the system lacks the
    // way asked for: by the process's image name, as Vista and later read
    // it, or from its modules, as the systems before do (the process-status
    // library). The functions of both are looked up at run time.
    enum class PathWay { ImageName, Modules };
    virtual int ProgramPath(WindowHandle window, PathWay way, char* buffer, int bufferSize) = 0;
    static constexpr int kNoSuchCall = -1;
    // The process that made the window; kNoProcess where it is gone.
    virtual ProcessId ProcessOf(WindowHandle window) = 0;
    // "/group": the visible top-level windows of a process (minimised ones
    // too), from the top of the z-order, up to most of them; the count.
    virtual int WindowsOfProcess(ProcessId process, WindowHandle* found, int most) = 0;
    // What the shell says the user is doing (SHQueryUserNotificationState,
    // Vista and later, looked up when first called): its QUNS_ value; 0
    // where the function is missing or fails.
    virtual int UserNotificationState() = 0;
    // It has a caption or a sizing frame (WS_CAPTION, WS_THICKFRAME).
    virtual bool IsFramed(WindowHandle window) = 0;
    // Where the window is on the screen; false where it cannot be read.
    virtual bool WindowArea(WindowHandle window, ScreenArea& area) = 0;
    // One look at a lit window: gone, minimised, not shown, or shown, and
    // then where.
    virtual WindowLook LookAt(WindowHandle window, ScreenArea& area) = 0;

    // The primary screen, and the virtual screen (every monitor together).
    virtual ScreenArea PrimaryScreen() = 0;
    virtual ScreenArea VirtualScreen() = 0;
    // Each monitor's whole area, up to most of them; the count, 0 where the
    // monitor functions are missing (looked up when first called: the
    // systems of major version 4 lack them).
    virtual int Monitors(ScreenArea* areas, int most) = 0;

protected:
    ~OtherWindows() = default;
};

}  // namespace velumbra
