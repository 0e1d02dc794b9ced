// The one rule for the window in front: consoles and terminals count by
// their exact classes, "/class=" names in any letter case, as Windows
// matches classes; with "/class=*" every application window counts but the
// desktop and the shell's own windows.
#include "rules/desk/window_verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "handles_by_number.h"
#include "rules/line/list_names.h"
#include "rules/line/options.h"

namespace velumbra {
namespace {

// Gives each verdict a word of its own, so that a failed EXPECT_STREQ prints the two verdicts by
// name instead of as numbers. The switch has no default case, which lets a compiler that warns
// about unhandled enumerators point at a verdict added later.
const char* Name(WindowVerdict verdict) {
    switch (verdict) {
        case WindowVerdict::Counts: return "Counts";
        case WindowVerdict::HidesBackdrop: return "Hides";
        case WindowVerdict::LeavesBackdropAsItIs: return "LeftAlone";
        case WindowVerdict::DoesNotCount: return "DoesNotCount";
    }
    // Reached only by a value that is none of the enumerators above. Since each row expects one of
    // the four, "?" fails that row rather than passing for a verdict.
    return "?";
}

constexpr auto C = WindowVerdict::Counts;
constexpr auto H = WindowVerdict::HidesBackdrop;
constexpr auto L = WindowVerdict::LeavesBackdropAsItIs;
constexpr auto N = WindowVerdict::DoesNotCount;

// Without "*" the pass reads the class and whether it is minimised alone.
TEST(JudgeWindow, ConsolesAndTerminalsCountExactlyNamedClassesInAnyCase) {
    // The input is a whole command line, not a Settings made by hand, so a row fails if either the
    // reading of the switches or the judging goes wrong.
    struct Row {
        const char* line;
        const char* className;
        bool minimised;
        WindowVerdict verdict;
    };
    // Being minimised overrides a class that would count: "tty" gives C, the same "tty" minimised
    // N, and so it goes for names from "/terminals" and "/class=". The switches add to the two
    // console classes rather than replacing them, so "tty" still counts under "/class=Foo,Bar".
    // The comma separates names, so that list does not match a class called "Foo,Bar", and
    // "/class=," leaves no empty name that a window with an empty class could match.
    const Row rows[] = {
        {"", "ConsoleWindowClass", false, C},
        {"", "ConsoleWindowClass", true, N},
        {"", "tty", false, C},
        {"", "tty", true, N},
        {"", "Notepad", false, N},
        {"", "", false, N},
        {"", "VelumbraBackdrop", false, N},
        // Near misses never count.
        {"", "consolewindowclass", false, N},
        {"", "CONSOLEWINDOWCLASS", false, N},
        {"", "ConsoleWindowClass ", false, N},
        {"", "ConsoleWindowClassX", false, N},
        {"", "XConsoleWindowClass", false, N},
        {"", "ConsoleWindow", false, N},
        {"", "TTY", false, N},
        {"", "Tty", false, N},
        {"", "tty ", false, N},
        {"", "ttyx", false, N},
        // "/terminals": the known terminals, exactly.
        {"", "CASCADIA_HOSTING_WINDOW_CLASS", false, N},
        {"", "mintty", false, N},
        {"", "WineConsoleClass", false, N},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLASS", false, C},
        {"/terminals", "mintty", false, C},
        {"/terminals", "mintty", true, N},
        {"/terminals", "VirtualConsoleClass", false, C},
        {"/terminals", "org.wezfurlong.wezterm", false, C},
        {"/terminals", "PuTTY", false, C},
        {"/terminals", "VTWin32", false, C},
        {"/terminals", "WineConsoleClass", false, C},
        {"/terminals", "ConsoleWindowClass", false, C},
        {"/terminals", "Mintty", false, N},
        {"/terminals", "putty", false, N},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLAS", false, N},
        {"/terminals", "mintty ", false, N},
        {"/terminals", "", false, N},
        // "/class=": its names, in any letter case, besides the two.
        {"/class=Foo,Bar", "Foo", false, C},
        {"/class=Foo,Bar", "Bar", false, C},
        {"/class=Foo,Bar", "Bar", true, N},
        {"/class=Foo,Bar", "foo", false, C},
        {"/class=notepad", "Notepad", false, C},
        {"/class=NOTEPAD", "Notepad", false, C},
        {"/class=Notepad", "Notepad2", false, N},
        {"/class=consolewindowclass", "ConsoleWindowClass", false, C},
        {"/class=Foo,Bar", "FooBar", false, N},
        {"/class=Foo,Bar", "Foo,Bar", false, N},
        {"/class=Foo,Bar", "tty", false, C},
        {"/class=Foo,Bar", "mintty", false, N},
        {"/class=Foo /terminals", "mintty", false, C},
        {"/class=Foo /terminals", "Foo", false, C},
        {"/class=,", "", false, N},
        {"/class=Foo", "", false, N},
        {"/color=ff /class=Foo", "Foo", false, C},
        // The shell's windows are not left alone without "*".
        {"", "Shell_TrayWnd", false, N},
        {"/class=Shell_TrayWnd", "Shell_TrayWnd", false, C},
    };
    for (const Row& row : rows) {
        // Both strings are quoted because some rows differ by a trailing blank alone, which would
        // not show in the message otherwise.
        SCOPED_TRACE(std::string("\"") + row.line + "\" with \"" + row.className + "\"" +
                     (row.minimised ? " minimised" : ""));
        WindowFacts facts;
        facts.window = Window(0x20);
        facts.className = MakeText(row.className);
        facts.minimised = row.minimised;
        EXPECT_STREQ(Name(JudgeWindow(ReadOptions(MakeText(row.line)).settings, facts)),
                     Name(row.verdict));
    }
}

// Which reason wins matters where several hold. The backdrop's row is also a tool window and still
// gives H, so the backdrop flag goes before the tool window flag. A minimised tool window gives L
// where a plain minimised window gives N, so being left alone goes before being minimised.
TEST(JudgeWindow, UnderAStarEveryApplicationWindowCountsButTheDesktopAndTheShells) {
    struct Row {
        const char* what;
        WindowHandle window;
        const char* className;
        bool minimised, toolWindow, cloaked, desktop, backdrop;
        WindowVerdict verdict;
    };
    // The desktop is known in two ways, and either is enough: by the flag, as for "#32769", and by
    // the class, as for "Progman" with the flag off. No window at all, the backdrop and the
    // desktop give H; the shell's other windows, menus, tooltips, tool windows and cloaked windows
    // give L.
    const Row rows[] = {
        {"an editor", Window(0x20), "Notepad", false, false, false, false, false, C},
        {"a console", Window(0x20), "ConsoleWindowClass", false, false, false, false, false, C},
        {"a terminal", Window(0x20), "CASCADIA_HOSTING_WINDOW_CLASS", false, false, false, false,
         false, C},
        {"no window in front", kNoWindow, "", false, false, false, false, false, H},
        {"minimised", Window(0x20), "Notepad", true, false, false, false, false, N},
        {"a console minimised", Window(0x20), "ConsoleWindowClass", true, false, false, false,
         false, N},
        {"the backdrop", Window(0x100), "VelumbraBackdrop", false, true, false, false, true, H},
        {"the shell's window", Window(0x11), "Progman", false, false, false, true, false, H},
        {"the desktop window", Window(0x10), "#32769", false, false, false, true, false, H},
        {"Progman", Window(0x20), "Progman", false, false, false, false, false, H},
        {"WorkerW", Window(0x20), "WorkerW", false, false, false, false, false, H},
        {"the taskbar", Window(0x20), "Shell_TrayWnd", false, false, false, false, false, L},
        {"a second taskbar", Window(0x20), "Shell_SecondaryTrayWnd", false, false, false, false,
         false, L},
        {"Start, search", Window(0x20), "Windows.UI.Core.CoreWindow", false, false, false, false,
         false, L},
        {"a XAML island", Window(0x20), "XamlExplorerHostIslandWindow", false, false, false, false,
         false, L},
        {"Alt+Tab", Window(0x20), "MultitaskingViewFrame", false, false, false, false, false, L},
        {"the task switcher", Window(0x20), "TaskSwitcherWnd", false, false, false, false, false,
         L},
        {"foreground staging", Window(0x20), "ForegroundStaging", false, false, false, false, false,
         L},
        {"the tray overflow", Window(0x20), "NotifyIconOverflowWindow", false, false, false, false,
         false, L},
        {"the XAML overflow", Window(0x20), "TopLevelWindowForOverflowXamlIsland", false, false,
         false, false, false, L},
        {"the Start menu before 8", Window(0x20), "DV2ControlHost", false, false, false, false,
         false, L},
        {"widgets", Window(0x20), "WindowsDashboard", false, false, false, false, false, L},
        {"a taskbar preview", Window(0x20), "TaskListThumbnailWnd", false, false, false, false,
         false, L},
        {"an input method", Window(0x20), "MSCTFIME UI", false, false, false, false, false, L},
        {"an input method window", Window(0x20), "IME", false, false, false, false, false, L},
        {"a shadow", Window(0x20), "SysShadow", false, false, false, false, false, L},
        {"a tooltip", Window(0x20), "tooltips_class32", false, false, false, false, false, L},
        {"a menu", Window(0x20), "#32768", false, false, false, false, false, L},
        {"a tool window", Window(0x20), "Notepad", false, true, false, false, false, L},
        {"a cloaked window", Window(0x20), "Notepad", false, false, true, false, false, L},
        {"a minimised tool window", Window(0x20), "Notepad", true, true, false, false, false, L},
        // Compared exactly, like every class name.
        {"progman", Window(0x20), "progman", false, false, false, false, false, C},
        {"shell_traywnd", Window(0x20), "shell_traywnd", false, false, false, false, false, C},
    };
    // Read once, since the rows differ in the window alone, and copied out of the temporary
    // Options so that it outlives this statement.
    const Settings any = ReadOptions(MakeText("/class=*")).settings;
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
        EXPECT_STREQ(Name(JudgeWindow(any, facts)), Name(row.verdict));
    }
}

// Program names, compared as file names; "/exclude=" before "/keep=" before
// every list; a program whose name cannot be read matches no program name.
TEST(JudgeWindow, ProgramNamesExclusionsAndWindowsKept) {
    // The class and the program's name vary apart from each other, so a row can tell which of the
    // two a listed name was compared with.
    struct Row {
        const char* line;
        const char* className;
        const char* programName;
        bool minimised;
        WindowVerdict verdict;
    };
    // Names ending in ".exe" are compared with the program here and other names with the class:
    // "/class=Code" does not match a program called "Code". Where two rules meet, the rows fix the
    // order: "/keep=Palette" gives L even for a minimised window, so it goes before the minimised
    // check, and "/exclude=Shell_TrayWnd" gives H although "*" alone would leave the taskbar as it
    // is. An exclusion that does not match changes nothing, so "Player" under "/exclude=vlc.exe"
    // stays N.
    const Row rows[] = {
        {"/class=WindowsTerminal.exe", "CASCADIA_HOSTING_WINDOW_CLASS", "WindowsTerminal.exe",
         false, C},
        {"/class=WindowsTerminal.exe", "Whatever", "windowsterminal.EXE", false, C},
        {"/class=WindowsTerminal.exe", "Whatever", "WindowsTerminal.exe", true, N},
        {"/class=WindowsTerminal.exe", "Whatever", "Code.exe", false, N},
        {"/class=WindowsTerminal.exe", "Whatever", "", false, N},
        // A program name is no class name, nor the other way round.
        {"/class=WindowsTerminal.exe", "WindowsTerminal.exe", "", false, N},
        {"/class=Code", "Whatever", "Code", false, N},
        {"/class=Code.exe,Foo", "Foo", "", false, C},
        // "/exclude=": never counts, and hides it, wherever it would count.
        {"/exclude=vlc.exe", "ConsoleWindowClass", "vlc.exe", false, H},
        {"/class=* /exclude=vlc.exe", "Player", "VLC.exe", false, H},
        {"/class=* /exclude=vlc.exe", "Player", "mpv.exe", false, C},
        {"/class=Player /exclude=Player", "Player", "", false, H},
        {"/class=* /exclude=Shell_TrayWnd", "Shell_TrayWnd", "", false, H},
        {"/terminals /exclude=mintty", "mintty", "", false, H},
        {"/exclude=vlc.exe", "Player", "", false, N},
        {"/class=* /exclude=player", "Player", "", false, H},
        {"/class=* /exclude=Player", "PlayerX", "", false, C},
        // "/keep=": left as it is, under "*" and beside a console class.
        {"/class=* /keep=osk.exe", "OSKMainClass", "osk.exe", false, L},
        {"/keep=osk.exe", "OSKMainClass", "osk.exe", false, L},
        {"/keep=ConsoleWindowClass", "ConsoleWindowClass", "", false, L},
        {"/keep=Palette", "Palette", "", true, L},
        {"/class=* /keep=PALETTE", "Palette", "", false, L},
        // In both: "/exclude=" wins.
        {"/class=* /exclude=osk.exe /keep=osk.exe", "OSKMainClass", "osk.exe", false, H},
        {"/keep=A /exclude=A", "A", "", false, H},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " with " + row.className + " of \"" + row.programName +
                     "\"" + (row.minimised ? " minimised" : ""));
        WindowFacts facts;
        facts.window = Window(0x20);
        facts.className = MakeText(row.className);
        facts.programName = MakeText(row.programName);
        facts.minimised = row.minimised;
        EXPECT_STREQ(Name(JudgeWindow(ReadOptions(MakeText(row.line)).settings, facts)),
                     Name(row.verdict));
    }
}

// Every name of a list counts, however many: a class named 100th, and the
// last of a list as long as a command line can be.
TEST(JudgeWindow, EveryNameOfALongListCounts) {
    std::string hundred = "/class=";
    // The comma is left off after the hundredth name, so the list ends in "Class100" and holds
    // exactly 100 names.
    for (int i = 1; i <= 100; ++i) hundred += "Class" + std::to_string(i) + (i < 100 ? "," : "");
    // The list grows by seven characters at a time, "Filler" and its comma, until another seven
    // would reach kLongestCommandLine. "Last" then stands at the very end, where a reader that
    // stopped early would miss it.
    std::string longest = "/exclude=";
    while (longest.size() + 7 < kLongestCommandLine) longest += "Filler,";
    longest += "Last";
    struct Row {
        // A std::string here, unlike in the other tables, because the lines are put together at
        // run time and each row has to own its text.
        std::string line;
        const char* className;
        WindowVerdict verdict;
    };
    // "Class101" gives N although "Class1" and "Class10" are listed, so a name must match over its
    // whole length. Under "/class=*" a window counts unless something excludes it, so the H for
    // "Last" comes from the final name of the long list, and "Lost", one letter away, shows that
    // the list does not simply hide every window. In the rows of W's, "Next" is found only if the
    // end of the long name before it is found correctly; the empty class checks that no empty name
    // appears among them.
    const Row rows[] = {{hundred, "Class100", C},
                        {hundred, "Class64", C},
                        {hundred, "Class65", C},
                        {hundred, "Class101", N},
                        {"/class=* " + longest, "Last", H},
                        {"/class=* " + longest, "Lost", C},
                        // Around the length at which a stored name's length
                        // takes a second byte, another name after it.
                        {"/class=" + std::string(127, 'W') + ",Next", "Next", C},
                        {"/class=" + std::string(127, 'W') + ",Next", "", N},
                        {"/class=" + std::string(126, 'W') + ",Next", "Next", C}};
    for (const Row& row : rows) {
        // The class alone, because the lines run to hundreds of characters and more.
        SCOPED_TRACE(row.className);
        WindowFacts facts;
        facts.window = Window(0x20);
        facts.className = MakeText(row.className);
        const Options options = ReadOptions(MakeText(row.line.c_str()));
        EXPECT_STREQ(Name(JudgeWindow(options.settings, facts)), Name(row.verdict));
    }
    // A window whose class has 127 characters, and one of 128 and 126.
    for (const std::size_t length : {126u, 127u, 128u}) {
        SCOPED_TRACE(length);
        // Parentheses pick the constructor that takes a count and a character; braces would ask
        // for a string made of two characters.
        const std::string name(length, 'W');
        WindowFacts facts;
        facts.window = Window(0x20);
        facts.className = MakeText(name.c_str());
        // The class is the listed name itself, so each length must survive being stored and
        // compared, and ",Next" keeps the long name from being the last in the list.
        const std::string line = "/class=" + name + ",Next";
        EXPECT_STREQ(Name(JudgeWindow(ReadOptions(MakeText(line.c_str())).settings, facts)),
                     Name(C));
    }
}

// Letter case aside means letters alone: the characters the ASCII table
// puts 32 apart from A-Z's neighbours are never the same.
TEST(JudgeWindow, NamesMatchLetterCaseAsideButOnlyForLetters) {
    // Capital and small letters differ in the bit worth 0x20 alone, A being 0x41 and a 0x61.
    // Folding case by setting that bit without first checking for a letter would also turn "["
    // (0x5b) into "{" (0x7b) and "_" (0x5f) into 0x7f, and the first six rows would wrongly count.
    // The 0x7f row is written as two literals because a hex escape takes in every hex digit after
    // it, and "b" is one.
    const struct {
        const char* listed;
        const char* className;
        bool counts;
    } rows[] = {
        {"a[b", "a{b", false},
        {"a\\b", "a|b", false},
        {"a]b", "a}b", false},
        {"a^b", "a~b", false},
        {"a_b",
         "a\x7f"
         "b",
         false},
        {"a@b", "a`b", false},
        {"ABCXYZ", "abcxyz", true},
        {"abcxyz", "ABCXYZ", true},
        {"MiXeD", "mIxEd", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.listed) + " against " + row.className);
        WindowFacts facts;
        facts.window = Window(0x20);
        facts.className = MakeText(row.className);
        const std::string line = std::string("/class=") + row.listed;
        EXPECT_STREQ(Name(JudgeWindow(ReadOptions(MakeText(line.c_str())).settings, facts)),
                     Name(row.counts ? C : N));
    }
}

TEST(ReadOptions, TakesAStarAmongTheClassNamesAsAnyWindow) {
    struct Row {
        const char* line;
        bool any;
        std::size_t names;
    };
    // Only a name that is the star alone means any window: "**" and "*x" are kept as ordinary
    // names, one each. The star itself is not counted among the names, so "Foo,*" holds one. In
    // "/class= *" the value ends at the blank and is empty, which leaves neither star nor name.
    // Repeated switches add up, so "/class=Foo /class=*" gives both the name and the star.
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
        EXPECT_EQ(options.settings.classes.anyWindow, row.any);
        EXPECT_EQ(CountOf(options.settings.classes), row.names);
    }
}

}  // namespace
}  // namespace velumbra
