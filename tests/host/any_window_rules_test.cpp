// "/class=*": which windows in front count, hide the backdrop or leave it as
// it is, and what a pass then does.
#include "rules/any_window.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/options.h"

namespace velumbra {
namespace {

const char* Name(WindowVerdict verdict) {
    switch (verdict) {
        case WindowVerdict::Counts: return "Counts";
        case WindowVerdict::Hides: return "Hides";
        case WindowVerdict::LeftAlone: return "LeftAlone";
    }
    return "?";
}

const char* Name(FollowAction action) {
    switch (action) {
        case FollowAction::NoChange: return "NoChange";
        case FollowAction::Hide: return "Hide";
        case FollowAction::ShowBehind: return "ShowBehind";
        case FollowAction::MoveBehind: return "MoveBehind";
    }
    return "?";
}

TEST(JudgeWindow, EveryApplicationWindowCountsButTheDesktopAndTheShells) {
    struct Row {
        const char* what;
        WindowHandle window;
        const char* className;
        bool minimised, toolWindow, cloaked, desktop, backdrop;
        WindowVerdict verdict;
    };
    const auto C = WindowVerdict::Counts;
    const auto H = WindowVerdict::Hides;
    const auto L = WindowVerdict::LeftAlone;
    const Row rows[] = {
        {"an editor", 0x20, "Notepad", false, false, false, false, false, C},
        {"a console", 0x20, "ConsoleWindowClass", false, false, false, false, false, C},
        {"a terminal", 0x20, "CASCADIA_HOSTING_WINDOW_CLASS", false, false, false, false, false, C},
        {"no window in front", 0, "", false, false, false, false, false, H},
        {"minimised", 0x20, "Notepad", true, false, false, false, false, H},
        {"the backdrop", 0x100, "VelumbraBackdrop", false, true, false, false, true, H},
        {"the shell's window", 0x11, "Progman", false, false, false, true, false, H},
        {"the desktop window", 0x10, "#32769", false, false, false, true, false, H},
        {"Progman", 0x20, "Progman", false, false, false, false, false, H},
        {"WorkerW", 0x20, "WorkerW", false, false, false, false, false, H},
        {"the taskbar", 0x20, "Shell_TrayWnd", false, false, false, false, false, L},
        {"a second taskbar", 0x20, "Shell_SecondaryTrayWnd", false, false, false, false, false, L},
        {"Start, search", 0x20, "Windows.UI.Core.CoreWindow", false, false, false, false, false, L},
        {"a XAML island", 0x20, "XamlExplorerHostIslandWindow", false, false, false, false, false,
         L},
        {"Alt+Tab", 0x20, "MultitaskingViewFrame", false, false, false, false, false, L},
        {"the task switcher", 0x20, "TaskSwitcherWnd", false, false, false, false, false, L},
        {"foreground staging", 0x20, "ForegroundStaging", false, false, false, false, false, L},
        {"the tray overflow", 0x20, "NotifyIconOverflowWindow", false, false, false, false, false,
         L},
        {"the XAML overflow", 0x20, "TopLevelWindowForOverflowXamlIsland", false, false, false,
         false, false, L},
        {"a tool window", 0x20, "Notepad", false, true, false, false, false, L},
        {"a cloaked window", 0x20, "Notepad", false, false, true, false, false, L},
        {"a minimised tool window", 0x20, "Notepad", true, true, false, false, false, L},
        // Compared exactly, like every class name.
        {"progman", 0x20, "progman", false, false, false, false, false, C},
        {"shell_traywnd", 0x20, "shell_traywnd", false, false, false, false, false, C},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WindowFacts facts;
        facts.window = row.window;
        facts.className = MakeText(row.className);
        facts.minimised = row.minimised;
        facts.toolWindow = row.toolWindow;
        facts.cloaked = row.cloaked;
        facts.desktop = row.desktop;
        facts.backdrop = row.backdrop;
        EXPECT_STREQ(Name(JudgeWindow(facts)), Name(row.verdict));
    }
}

TEST(ChooseFollowAction, ShowsMovesOrHidesOnlyWhereThatChangesSomething) {
    struct Row {
        WindowVerdict verdict;
        bool visible, same;
        FollowAction action;
    };
    const auto C = WindowVerdict::Counts;
    const auto H = WindowVerdict::Hides;
    const auto L = WindowVerdict::LeftAlone;
    const Row rows[] = {
        {C, false, false, FollowAction::ShowBehind}, {C, true, false, FollowAction::MoveBehind},
        {C, true, true, FollowAction::NoChange},     {H, true, false, FollowAction::Hide},
        {H, false, false, FollowAction::NoChange},   {L, true, false, FollowAction::NoChange},
        {L, false, false, FollowAction::NoChange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Name(row.verdict)) + (row.visible ? " visible" : " hidden") +
                     (row.same ? " same" : ""));
        EXPECT_STREQ(Name(ChooseFollowAction(row.verdict, row.visible, row.same)),
                     Name(row.action));
    }
}

TEST(ReadOptions, TakesAStarAmongTheClassNamesAsAnyWindow) {
    struct Row {
        const char* line;
        bool any;
        std::size_t names;
    };
    const Row rows[] = {{"/class=*", true, 0},
                        {"/class=Foo,*", true, 1},
                        {"/CLASS=*,Foo,Bar", true, 2},
                        {"/class=**", false, 1},
                        {"/class=*x", false, 1},
                        {"/class= *", false, 0},
                        {"/class=Foo /class=*", true, 1},
                        {"", false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Options options = ReadOptions(MakeText(row.line));
        EXPECT_EQ(options.classes.anyWindow, row.any);
        EXPECT_EQ(options.classes.count, row.names);
    }
}

}  // namespace
}  // namespace velumbra
