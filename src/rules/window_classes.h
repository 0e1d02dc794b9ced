// The window classes the program knows by name: consoles, today's
// terminals, and, for "/class=*", the desktop's and the shell's own.
#pragma once

namespace velumbra {

// The console window, and the DOS box of the version-4 systems.
constexpr const char kConsoleClass[] = "ConsoleWindowClass";
constexpr const char kDosBoxClass[] = "tty";

// The window classes of today's terminals, which count as consoles with
// "/terminals".
constexpr const char* kKnownTerminalClasses[] = {
    "CASCADIA_HOSTING_WINDOW_CLASS",  // Windows Terminal
    "mintty",                         // mintty: Git Bash, MSYS2, Cygwin
    "VirtualConsoleClass",            // ConEmu, Cmder
    "org.wezfurlong.wezterm",         // WezTerm
    "PuTTY",                          // PuTTY
    "VTWin32",                        // Tera Term
    "WineConsoleClass",               // Wine's own console
};

// The desktop's classes: with one of them in front the backdrop hides.
constexpr const char* kDesktopClasses[] = {"Progman", "WorkerW"};

// The shell's own windows: the taskbars, Start and search, Alt+Tab and the
// other task switchers, the notification overflow, taskbar previews,
// widgets, input methods, menus, tooltips and shadows. With one of them in
// front the backdrop is left as it is, so that switching through them does
// not make it flash.
constexpr const char* kShellClasses[] = {
    "Shell_TrayWnd",
    "Shell_SecondaryTrayWnd",
    "Windows.UI.Core.CoreWindow",  // Start, search
    "XamlExplorerHostIslandWindow",
    "MultitaskingViewFrame",  // Alt+Tab
    "TaskSwitcherWnd",        // Alt+Tab
    "ForegroundStaging",
    "NotifyIconOverflowWindow",
    "TopLevelWindowForOverflowXamlIsland",
    "DV2ControlHost",        // the Start menu before Windows 8
    "WindowsDashboard",      // widgets
    "TaskListThumbnailWnd",  // taskbar previews
    "MSCTFIME UI",           // input methods
    "IME",
    "SysShadow",
    "tooltips_class32",
    "#32768",  // menus
};

}  // namespace velumbra
