#include "backdrop/tracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "shellhook/shell_hook.h"
#include "startup/options.h"

namespace velumbra {
namespace {

const char* Name(BackdropAction action) {
    switch (action) {
        case BackdropAction::NoChange: return "NoChange";
        case BackdropAction::Hide: return "Hide";
        case BackdropAction::ShowBehind: return "ShowBehind";
    }
    return "?";
}

TEST(ChooseBackdropAction, ShowsOnlyBehindAConsoleNotMinimised) {
    struct Row {
        const char* className;
        bool minimised;
        bool visible;
        BackdropAction action;
    };
    const Row rows[] = {
        {"ConsoleWindowClass", false, false, BackdropAction::ShowBehind},
        {"ConsoleWindowClass", false, true, BackdropAction::NoChange},
        {"ConsoleWindowClass", true, true, BackdropAction::Hide},
        {"ConsoleWindowClass", true, false, BackdropAction::NoChange},
        {"tty", false, false, BackdropAction::ShowBehind},
        {"tty", true, true, BackdropAction::Hide},
        {"Notepad", false, true, BackdropAction::Hide},
        {"Notepad", true, true, BackdropAction::Hide},
        {"Notepad", false, false, BackdropAction::NoChange},
        {"", false, true, BackdropAction::Hide},
        {"", false, false, BackdropAction::NoChange},
        {"VelumbraBackdrop", false, true, BackdropAction::Hide},
        // Near misses never count.
        {"consolewindowclass", false, false, BackdropAction::NoChange},
        {"CONSOLEWINDOWCLASS", false, true, BackdropAction::Hide},
        {"ConsoleWindowClass ", false, false, BackdropAction::NoChange},
        {"ConsoleWindowClassX", false, false, BackdropAction::NoChange},
        {"XConsoleWindowClass", false, false, BackdropAction::NoChange},
        {"ConsoleWindow", false, false, BackdropAction::NoChange},
        {"TTY", false, false, BackdropAction::NoChange},
        {"Tty", false, true, BackdropAction::Hide},
        {"tty ", false, false, BackdropAction::NoChange},
        {"ttyx", false, false, BackdropAction::NoChange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.className + "\" minimised=" +
                     std::to_string(row.minimised) + " visible=" + std::to_string(row.visible));
        EXPECT_STREQ(Name(ChooseBackdropAction(MakeText(row.className), row.minimised, row.visible,
                                               Options{})),
                     Name(row.action));
    }
}

// Without the new switches only the two classes count; "/terminals" adds the
// known terminals and "/class=" its names, each exactly, case included.
TEST(IsConsoleClass, CountsTheExtraClassesOnlyWhenAsked) {
    struct Row {
        const char* line;
        const char* className;
        bool console;
    };
    const Row rows[] = {
        {"", "ConsoleWindowClass", true},
        {"", "tty", true},
        {"", "CASCADIA_HOSTING_WINDOW_CLASS", false},
        {"", "mintty", false},
        {"", "WineConsoleClass", false},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLASS", true},
        {"/terminals", "mintty", true},
        {"/terminals", "VirtualConsoleClass", true},
        {"/terminals", "org.wezfurlong.wezterm", true},
        {"/terminals", "PuTTY", true},
        {"/terminals", "VTWin32", true},
        {"/terminals", "WineConsoleClass", true},
        {"/terminals", "ConsoleWindowClass", true},
        {"/terminals", "Mintty", false},
        {"/terminals", "putty", false},
        {"/terminals", "CASCADIA_HOSTING_WINDOW_CLAS", false},
        {"/terminals", "mintty ", false},
        {"/terminals", "", false},
        {"/class=Foo,Bar", "Foo", true},
        {"/class=Foo,Bar", "Bar", true},
        {"/class=Foo,Bar", "foo", false},
        {"/class=Foo,Bar", "FooBar", false},
        {"/class=Foo,Bar", "Foo,Bar", false},
        {"/class=Foo,Bar", "tty", true},
        {"/class=Foo,Bar", "mintty", false},
        {"/class=Foo /terminals", "mintty", true},
        {"/class=Foo /terminals", "Foo", true},
        {"/class=,", "", false},
        {"/class=Foo", "", false},
        {"/color=ff /class=Foo", "Foo", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.line + "\" with \"" + row.className + "\"");
        EXPECT_EQ(IsConsoleClass(MakeText(row.className), ReadOptions(MakeText(row.line))),
                  row.console);
    }
}

class DoItTest : public ::testing::Test {
protected:
    static constexpr WindowHandle kConsole = 0x20;
    static constexpr WindowHandle kOther = 0x30;
    DoItTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.classNames[kOther] = "Notepad";
        os.screenWidth = 1920;
        os.screenHeight = 1080;
    }
    void TearDown() override { RemoveShellHook(); }
    // Calls that change a window.
    std::vector<std::string> Changes() const {
        return os.CallsStartingWith({"SetWindowPos", "Move", "ShowWindow", "Visible="});
    }
    FakePlatform os;
};

TEST_F(DoItTest, ReadsTheFourInputsOnceEachAndFirst) {
    for (WindowHandle foreground : {kConsole, kOther, WindowHandle{0}}) {
        SCOPED_TRACE(Hex(foreground));
        os.calls.clear();
        os.foreground = foreground;
        os.formVisible = true;
        frmMain.DoIt();
        const std::vector<std::string> reads{"GetForegroundWindow",
                                             "GetClassNameA(" + Hex(foreground) + ",260)",
                                             "IsIconic(" + Hex(foreground) + ")", "Visible"};
        ASSERT_GE(os.calls.size(), reads.size());
        EXPECT_EQ(std::vector<std::string>(os.calls.begin(), os.calls.begin() + 4), reads);
        EXPECT_EQ(os.CountOf("GetForegroundWindow"), 1u);
    }
}

TEST_F(DoItTest, ShowsPlacedBehindTheConsoleAndSizedBeforeItIsVisible) {
    os.foreground = kConsole;
    frmMain.DoIt();
    EXPECT_EQ(Changes(), (std::vector<std::string>{"SetWindowPos(0x100,0x20,0,0,0,0,0x13)",
                                                   "Move(0,0,1920,1080)", "ShowWindow(0x100,4)"}));
    EXPECT_TRUE(os.formVisible);
}

TEST_F(DoItTest, ChangesNothingOnceTheBackdropIsAsWanted) {
    os.foreground = kConsole;
    frmMain.DoIt();
    os.calls.clear();
    // Another console in front, and a new screen size: still nothing.
    os.classNames[0x21] = "tty";
    os.foreground = 0x21;
    os.screenWidth = 800;
    frmMain.DoIt();
    frmMain.DoIt();
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(os.CountOf("ScreenWidth"), 0u);
}

TEST_F(DoItTest, HidesWhenAnythingButAConsoleIsInFront) {
    struct Row {
        const char* what;
        WindowHandle foreground;
        bool minimised;
    };
    const Row rows[] = {
        {"another window", kOther, false},
        {"no foreground window", 0, false},
        {"the backdrop itself", 0x100, false},
        {"the console minimised", kConsole, true},
    };
    os.classNames[0x100] = "VelumbraBackdrop";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.formVisible = true;
        os.foreground = row.foreground;
        os.iconic[kConsole] = row.minimised;
        frmMain.DoIt();
        EXPECT_EQ(Changes(), std::vector<std::string>{"Visible=False"});
        // And a second pass finds nothing to do.
        os.calls.clear();
        frmMain.DoIt();
        EXPECT_TRUE(Changes().empty());
    }
}

// The options the backdrop was loaded with decide what counts as a console.
TEST_F(DoItTest, ShowsBehindAnExtraClassOnlyWithItsOption) {
    constexpr WindowHandle kTerminal = 0x40;
    os.classNames[kTerminal] = "CASCADIA_HOSTING_WINDOW_CLASS";
    os.foreground = kTerminal;
    struct Row {
        const char* line;
        bool shows;
    };
    const Row rows[] = {{"", false},
                        {"/class=mintty", false},
                        {"/terminals", true},
                        {"/class=CASCADIA_HOSTING_WINDOW_CLASS", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.formVisible = false;
        os.commandLine = row.line;
        frmMain.Load(ReadOptions(MakeText(os.CommandLine())));
        os.calls.clear();
        frmMain.DoIt();
        EXPECT_EQ(Changes(), row.shows ? (std::vector<std::string>{
                                             "SetWindowPos(0x100,0x40,0,0,0,0,0x13)",
                                             "Move(0,0,1920,1080)", "ShowWindow(0x100,4)"})
                                       : std::vector<std::string>{});
    }
}

TEST_F(DoItTest, TimerAndKeyDownEachRunOnePass) {
    os.foreground = kConsole;
    frmMain.OnTimer();
    EXPECT_EQ(os.CountOf("ShowWindow"), 1u);
    os.foreground = kOther;
    frmMain.OnKeyDown(0x41);
    EXPECT_EQ(os.CountOf("Visible=False"), 1u);
    EXPECT_EQ(os.CountOf("GetForegroundWindow"), 2u);
}

}  // namespace
}  // namespace velumbra
