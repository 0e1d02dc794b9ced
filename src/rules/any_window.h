// "/class=*": which windows in front the backdrop lies behind, which hide it,
// and which leave it as it is.
#pragma once

#include "base/text.h"
#include "base/values.h"

namespace velumbra {

// The desktop's classes: with one of them in front the backdrop hides.
constexpr const char* kDesktopClasses[] = {"Progman", "WorkerW"};

// The shell's own windows: the taskbars, Start and search, Alt+Tab and the
// other task switchers, the notification overflow. With one of them in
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
};

// What a pass read of a window.
struct WindowFacts {
    WindowHandle window = 0;
    Text className;
    bool minimised = false;
    bool toolWindow = false;  // WS_EX_TOOLWINDOW
    bool cloaked = false;     // DWMWA_CLOAKED
    bool desktop = false;     // GetShellWindow's or GetDesktopWindow's window
    bool backdrop = false;    // the backdrop itself
};

enum class WindowVerdict {
    Counts,     // the backdrop lies behind it
    Hides,      // none in front, the backdrop, the desktop, a minimised window
    LeftAlone,  // the shell's own windows, tool windows, cloaked windows
};

WindowVerdict JudgeWindow(const WindowFacts& facts);

enum class FollowAction { NoChange, Hide, ShowBehind, MoveBehind };

// verdict is about the window the backdrop is to lie behind (the root
// owner where that counts); sameAsBehind: it lies behind it already.
FollowAction ChooseFollowAction(WindowVerdict verdict, bool backdropVisible, bool sameAsBehind);

}  // namespace velumbra
