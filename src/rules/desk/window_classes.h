// The window classes the program knows by name: consoles, today's
// terminals, and, for "/class=*", the desktop's and the shell's own. Each
// list is its names one after another, each ended by a zero, and the list
// by a second: no table of pointers to keep.
#pragma once

#include "base/text.h"

namespace velumbra {

// The console window, and the DOS box of the version-4 systems.
inline constexpr char kConsoleClasses[] =
    "ConsoleWindowClass\0"
    "tty\0";

// The window classes of today's terminals, which count as consoles with
// "/terminals".
inline constexpr char kKnownTerminalClasses[] =
    "CASCADIA_HOSTING_WINDOW_CLASS\0"  // Windows Terminal
    "mintty\0"                         // mintty: Git Bash, MSYS2, Cygwin
    "VirtualConsoleClass\0"            // ConEmu, Cmder
    "org.wezfurlong.wezterm\0"         // WezTerm
    "PuTTY\0"                          // PuTTY
    "VTWin32\0"                        // Tera Term
    "WineConsoleClass\0";              // Wine's own console

// The desktop's classes: with one of them in front the backdrop hides.
inline constexpr char kDesktopClasses[] =
    "Progman\0"
    "WorkerW\0";

// The shell's own windows: the taskbars, Start and search, Alt+Tab and the
// other task switchers, the notification overflow, taskbar previews,
// widgets, input methods, menus, tooltips and shadows. With one of them in
// front the backdrop is left as it is, so that switching through them does
// not make it flash.
inline constexpr char kShellClasses[] =
    "Shell_TrayWnd\0"
    "Shell_SecondaryTrayWnd\0"
    "Windows.UI.Core.CoreWindow\0"  // Start, search
    "XamlExplorerHostIslandWindow\0"
    "MultitaskingViewFrame\0"  // Alt+Tab
    "TaskSwitcherWnd\0"        // Alt+Tab
    "ForegroundStaging\0"
    "NotifyIconOverflowWindow\0"
    "TopLevelWindowForOverflowXamlIsland\0"
    "DV2ControlHost\0"        // the Start menu before Windows 8
    "WindowsDashboard\0"      // widgets
    "TaskListThumbnailWnd\0"  // taskbar previews
    "MSCTFIME UI\0"           // input methods
    "IME\0"
    "SysShadow\0"
    "tooltips_class32\0"
    "#32768\0";  // menus

// Exactly one of a list's names, letter case included.
inline bool IsOneOf(Text className, const char* names) {
    for (Text name = MakeText(names); name.size != 0; name = MakeText(name.data + name.size + 1))
        if (Equals(className, name)) return true;
    return false;
}

}  // namespace velumbra
