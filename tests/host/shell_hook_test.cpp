// The backdrop's hook into the shell's notifications: the registration by
// system version, the window procedure in front of the window's own, and its
// removal at the close request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop_fixture.h"
#include "base/win32_numbers.h"

namespace velumbra {
namespace {

constexpr unsigned kShell = 0xC123;
constexpr WindowHandle kBackdrop = 0x100;
constexpr WindowHandle kConsole = 0x20;

class ShellHookTest : public BackdropTest {
protected:
    Backdrop& Load() { return LoadKeepingCalls(""); }
    // Delivers a message as the window manager would: to the window's
    // current procedure.
    MessageResult Dispatch(unsigned message, MessageParam wParam, MessageLong lParam) {
        return os.windowProcedure(kBackdrop, message, wParam, lParam);
    }
    std::size_t Posts() const { return os.CountOf("PostMessageA"); }
};

TEST_F(ShellHookTest, InstallPicksTheRegistrationByMajorVersion) {
    struct Row {
        const char* what;
        std::uint32_t major;
        bool queryFails;
        const char* registration;
    };
    const Row rows[] = {
        {"version 4", 4, false, "RegisterShellHookByOrdinal(0x100,1)"},
        {"version 5", 5, false, "RegisterShellHookWindow(0x100)"},
        {"version 6", 6, false, "RegisterShellHookWindow(0x100)"},
        {"version 0x80000005 (negative)", 0x80000005u, false,
         "RegisterShellHookByOrdinal(0x100,1)"},
        {"failed query", 6, true, "RegisterShellHookByOrdinal(0x100,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.majorVersion = row.major;
        os.failVersionQuery = row.queryFails;
        Backdrop& backdrop = Load();
        EXPECT_EQ(
            os.CallsStartingWith({"RegisterWindowMessageA", "GetVersionExA",
                                  "RegisterShellHookWindow", "RegisterShellHookByOrdinal",
                                  "SetWindowLongProc"}),
            (std::vector<std::string>{"RegisterWindowMessageA(SHELLHOOK)", "GetVersionExA(148)",
                                      row.registration, "SetWindowLongProc(0x100,-4)"}));
        EXPECT_EQ(os.windowProcedure, &BackdropHookProc);
        // The notifications come under the registered number...
        os.calls.clear();
        Dispatch(kShell, 4, static_cast<MessageLong>(kConsole));
        EXPECT_EQ(Posts(), 1u);
        // ...and the procedure it replaced is the one put back.
        backdrop.OnClose();
        EXPECT_EQ(os.windowProcedure, &FakeWindowProc);
    }
}

TEST_F(ShellHookTest, AFailedLookupLeavesNothingReplacedAndTheLoadCompletes) {
    for (std::uint32_t major : {4u, 6u}) {
        SCOPED_TRACE(major);
        os.calls.clear();
        os.colours.clear();
        os.majorVersion = major;
        os.registerShellHookWindowFound = false;
        os.ordinal181Found = false;
        os.commandLine = major == 4 ? "/color=ff" : "/color=ff00";
        Backdrop backdrop(os);
        EXPECT_TRUE(backdrop.Load(ReadOptions(MakeText(os.CommandLine()))));
        EXPECT_EQ(os.CountOf("SetWindowLongProc"), 0u);
        EXPECT_EQ(os.windowProcedure, &FakeWindowProc);
        EXPECT_EQ(os.colours, (std::vector<std::int32_t>{major == 4 ? 0xFF : 0xFF00}));
        // Notifications then reach the window's own procedure and cause nothing.
        os.calls.clear();
        Dispatch(kShell, 4, static_cast<MessageLong>(kConsole));
        EXPECT_EQ(Posts(), 0u);
    }
}

TEST_F(ShellHookTest, RemoveRestoresOnceAndNeverWithdrawsTheRegistration) {
    {
        Backdrop notLoaded(os);
        notLoaded.OnClose();
        EXPECT_TRUE(os.calls.empty());
    }
    Backdrop& backdrop = Load();
    os.calls.clear();
    backdrop.OnClose();
    backdrop.OnClose();
    EXPECT_EQ(os.calls,
              (std::vector<std::string>{"BackdropWindow", "SetWindowLongProc(0x100,-4)"}));
    EXPECT_EQ(os.windowProcedure, &FakeWindowProc);
}

TEST_F(ShellHookTest, PassesEveryMessageOnWithItsResult) {
    Load();
    os.previousProcResult = 0x5A5A;
    os.backdropVisible = true;
    os.foreground = kBackdrop;
    const MessageLong console = static_cast<MessageLong>(kConsole);
    struct Row {
        unsigned message;
        MessageParam wParam;
        MessageLong lParam;
    };
    const Row rows[] = {{kShell, 4, console}, {kShell, 2, console}, {kWmMouseMove, 0, 0x00100010},
                        {kWmKeyDown, 0, 0},   {kWmClose, 0, 0},     {0x000F, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(Hex(row.message));
        os.calls.clear();
        EXPECT_EQ(Dispatch(row.message, row.wParam, row.lParam), 0x5A5A);
        EXPECT_EQ(os.calls.back(), "CallWindowProcA(own,0x100," + Hex(row.message) + "," +
                                       Hex(row.wParam) + "," +
                                       Hex(static_cast<std::uint64_t>(row.lParam)) + ")");
        EXPECT_EQ(os.CountOf("CallWindowProcA"), 1u);
    }
}

TEST_F(ShellHookTest, PostsOneTrackingRequestPerMatchingNotification) {
    Load();
    struct Row {
        MessageParam code;
        MessageLong about;
        std::size_t posts;
    };
    const MessageLong console = static_cast<MessageLong>(kConsole);
    const Row rows[] = {{1, console, 1},
                        {4, console, 1},
                        {0x8004, console, 1},
                        {4, 0, 1},
                        {2, console, 0},
                        {3, console, 0},
                        {6, console, 0},
                        {4, static_cast<MessageLong>(kBackdrop), 0},
                        {1, static_cast<MessageLong>(kBackdrop), 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("code " + Hex(row.code) + " about " +
                     Hex(static_cast<std::uint64_t>(row.about)));
        os.calls.clear();
        Dispatch(kShell, row.code, row.about);
        EXPECT_EQ(Posts(), row.posts);
        if (row.posts == 1) {
            EXPECT_EQ(os.calls, (std::vector<std::string>{
                                    "BackdropWindow", "PostMessageA(0x100,0x100,0x0,0x0)",
                                    "CallWindowProcA(own,0x100,0xc123," + Hex(row.code) + "," +
                                        Hex(static_cast<std::uint64_t>(row.about)) + ")"}));
        }
    }
    // Two notifications, two requests: they are not merged.
    os.calls.clear();
    Dispatch(kShell, 4, console);
    Dispatch(kShell, 4, console);
    EXPECT_EQ(Posts(), 2u);
}

TEST_F(ShellHookTest, ReadsTheBackdropStateOnlyWhereTheMessageNeedsIt) {
    Load();
    os.calls.clear();
    Dispatch(kShell, 2, static_cast<MessageLong>(kConsole));
    Dispatch(kWmKeyDown, 0, 0);
    EXPECT_EQ(
        os.CallsStartingWith({"BackdropWindow", "IsBackdropVisible", "GetForegroundWindow"}).size(),
        0u);
    Dispatch(kWmMouseMove, 0, 0);
    EXPECT_EQ(
        os.CallsStartingWith({"BackdropWindow", "IsBackdropVisible", "GetForegroundWindow"}),
        (std::vector<std::string>{"IsBackdropVisible", "GetForegroundWindow", "BackdropWindow"}));
}

TEST_F(ShellHookTest, MouseOverTheActiveVisibleBackdropHidesIt) {
    Load();
    struct Row {
        const char* what;
        WindowHandle foreground;
        bool visible;
        bool hides;
    };
    const Row rows[] = {{"active and visible", kBackdrop, true, true},
                        {"hidden", kBackdrop, false, false},
                        {"console active", kConsole, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.foreground = row.foreground;
        os.backdropVisible = row.visible;
        Dispatch(kWmMouseMove, 0, 0);
        EXPECT_EQ(os.CountOf("HideBackdrop"), row.hides ? 1u : 0u);
        EXPECT_EQ(os.calls.back().rfind("CallWindowProcA(own", 0), 0u);
    }
}

// A close request arrives inside the pass-on and removes the hook there; the
// call still returns the previous procedure's result, and afterwards the
// window's own procedure gets every message directly.
TEST_F(ShellHookTest, CloseRequestInsideThePassOnRemovesTheHook) {
    Backdrop& backdrop = Load();
    os.previousProcResult = 7;
    os.duringCallWindowProc = [&](unsigned message) {
        if (message == kWmClose) backdrop.OnClose();
    };
    EXPECT_EQ(Dispatch(kWmClose, 0, 0), 7);
    EXPECT_EQ(os.windowProcedure, &FakeWindowProc);

    os.calls.clear();
    os.backdropVisible = true;
    os.foreground = kBackdrop;
    Dispatch(kShell, 4, static_cast<MessageLong>(kConsole));
    Dispatch(kWmMouseMove, 0, 0);
    EXPECT_TRUE(os.calls.empty());
}

}  // namespace
}  // namespace velumbra
