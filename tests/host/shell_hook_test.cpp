#include "shellhook/shell_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "platform/constants.h"
#include "startup/options.h"

namespace velumbra {
namespace {

const char* Name(HookAction action) {
    switch (action) {
        case HookAction::PassOn: return "PassOn";
        case HookAction::HideBackdrop: return "HideBackdrop";
        case HookAction::RequestTracking: return "RequestTracking";
    }
    return "?";
}

constexpr unsigned kShell = 0xC123;
constexpr WindowHandle kBackdrop = 0x100;
constexpr WindowHandle kConsole = 0x20;

TEST(ChooseHookAction, DecidesFromThePlainValues) {
    struct Row {
        const char* what;
        unsigned message;
        MessageParam wParam;
        MessageLong lParam;
        WindowHandle foreground;
        bool visible;
        HookAction action;
    };
    const MessageLong console = static_cast<MessageLong>(kConsole);
    const MessageLong backdrop = static_cast<MessageLong>(kBackdrop);
    const Row rows[] = {
        {"mouse, backdrop active and visible", kWmMouseMove, 0, 0, kBackdrop, true,
         HookAction::HideBackdrop},
        {"mouse, backdrop active but hidden", kWmMouseMove, 0, 0, kBackdrop, false,
         HookAction::PassOn},
        {"mouse, console active", kWmMouseMove, 0, 0, kConsole, true, HookAction::PassOn},
        {"mouse, no foreground", kWmMouseMove, 0, 0, 0, true, HookAction::PassOn},
        {"created", kShell, 1, console, 0, false, HookAction::RequestTracking},
        {"activated", kShell, 4, console, 0, false, HookAction::RequestTracking},
        {"rude activation", kShell, 0x8004, console, 0, false, HookAction::RequestTracking},
        {"high bits beyond the low byte", kShell, 0x7701, console, 0, false,
         HookAction::RequestTracking},
        {"about no window", kShell, 4, 0, 0, false, HookAction::RequestTracking},
        {"destroyed", kShell, 2, console, 0, false, HookAction::PassOn},
        {"activate shell window", kShell, 3, console, 0, false, HookAction::PassOn},
        {"redraw", kShell, 6, console, 0, false, HookAction::PassOn},
        {"code 0x104", kShell, 0x104, console, 0, false, HookAction::RequestTracking},
        {"code 0x105", kShell, 0x105, console, 0, false, HookAction::PassOn},
        {"about the backdrop", kShell, 4, backdrop, 0, false, HookAction::PassOn},
        {"about the backdrop, created", kShell, 1, backdrop, 0, false, HookAction::PassOn},
        {"other message with a code", kWmKeyDown, 4, console, 0, false, HookAction::PassOn},
        {"close", kWmClose, 0, 0, kBackdrop, true, HookAction::PassOn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(Name(ChooseHookAction(row.message, row.wParam, row.lParam, kShell, kBackdrop,
                                           row.foreground, row.visible)),
                     Name(row.action));
    }
}

class ShellHookTest : public ::testing::Test {
protected:
    void TearDown() override { RemoveShellHook(); }

    // Delivers a message as the window manager would: to the window's
    // current procedure.
    MessageResult Dispatch(unsigned message, MessageParam wParam, MessageLong lParam) {
        return os.windowProcedure(kBackdrop, message, wParam, lParam);
    }
    std::size_t Posts() const { return os.CountOf("PostMessageA"); }

    FakePlatform os;
};

TEST_F(ShellHookTest, InstallPicksTheRegistrationByMajorVersion) {
    struct Row {
        const char* what;
        std::uint32_t major;
        bool queryFails;
        const char* registration;
    };
    const Row rows[] = {
        {"version 4", 4, false, "ShellOrdinal181(0x100,1)"},
        {"version 5", 5, false, "RegisterShellHookWindow(0x100)"},
        {"version 6", 6, false, "RegisterShellHookWindow(0x100)"},
        {"version 0x80000005 (negative)", 0x80000005u, false, "ShellOrdinal181(0x100,1)"},
        {"failed query", 6, true, "ShellOrdinal181(0x100,1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RemoveShellHook();
        os.calls.clear();
        os.majorVersion = row.major;
        os.failVersionQuery = row.queryFails;
        InstallShellHook();
        EXPECT_EQ(
            os.CallsStartingWith({"RegisterWindowMessageA", "GetVersionExA",
                                  "RegisterShellHookWindow", "ShellOrdinal181",
                                  "SetWindowLongProc"}),
            (std::vector<std::string>{"RegisterWindowMessageA(SHELLHOOK)", "GetVersionExA(148)",
                                      row.registration, "SetWindowLongProc(0x100,-4)"}));
        EXPECT_EQ(ShellHookMessage, kShell);
        EXPECT_EQ(OldWindowProc, &FakeFormProc);
        EXPECT_EQ(os.windowProcedure, &BackdropWindowProc);
    }
}

TEST_F(ShellHookTest, AFailedLookupLeavesNothingReplacedAndTheLoadCompletes) {
    for (std::uint32_t major : {4u, 6u}) {
        SCOPED_TRACE(major);
        os.calls.clear();
        os.backColors.clear();
        os.majorVersion = major;
        os.registerShellHookWindowFound = false;
        os.ordinal181Found = false;
        os.commandLine = major == 4 ? "/color=ff" : "/color=ff00";
        EXPECT_TRUE(frmMain.Load(ReadOptions(MakeText(os.CommandLine()))));
        EXPECT_EQ(os.CountOf("SetWindowLongProc"), 0u);
        EXPECT_EQ(OldWindowProc, nullptr);
        EXPECT_EQ(os.backColors, (std::vector<std::int32_t>{major == 4 ? 0xFF : 0xFF00}));
        // Notifications then reach the form's own procedure and cause nothing.
        os.calls.clear();
        Dispatch(kShell, 4, static_cast<MessageLong>(kConsole));
        EXPECT_EQ(Posts(), 0u);
    }
}

TEST_F(ShellHookTest, RemoveRestoresOnceAndNeverWithdrawsTheRegistration) {
    RemoveShellHook();
    EXPECT_TRUE(os.calls.empty());

    InstallShellHook();
    os.calls.clear();
    RemoveShellHook();
    RemoveShellHook();
    EXPECT_EQ(os.calls, (std::vector<std::string>{"hWnd", "SetWindowLongProc(0x100,-4)"}));
    EXPECT_EQ(OldWindowProc, nullptr);
    EXPECT_EQ(os.windowProcedure, &FakeFormProc);
    EXPECT_EQ(ShellHookMessage, kShell);
}

TEST_F(ShellHookTest, PassesEveryMessageOnWithItsResult) {
    InstallShellHook();
    os.previousProcResult = 0x5A5A;
    os.formVisible = true;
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
        EXPECT_EQ(os.calls.back(), "CallWindowProcA(form,0x100," + Hex(row.message) + "," +
                                       Hex(row.wParam) + "," +
                                       Hex(static_cast<std::uint64_t>(row.lParam)) + ")");
        EXPECT_EQ(os.CountOf("CallWindowProcA"), 1u);
    }
}

TEST_F(ShellHookTest, PostsOneTrackingRequestPerMatchingNotification) {
    InstallShellHook();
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
                                    "hWnd", "PostMessageA(0x100,0x100,0x0,0x0)",
                                    "CallWindowProcA(form,0x100,0xc123," + Hex(row.code) + "," +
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
    InstallShellHook();
    os.calls.clear();
    Dispatch(kShell, 2, static_cast<MessageLong>(kConsole));
    Dispatch(kWmKeyDown, 0, 0);
    EXPECT_EQ(os.CallsStartingWith({"hWnd", "Visible", "GetForegroundWindow"}).size(), 0u);
    Dispatch(kWmMouseMove, 0, 0);
    EXPECT_EQ(os.CallsStartingWith({"hWnd", "Visible", "GetForegroundWindow"}),
              (std::vector<std::string>{"Visible", "GetForegroundWindow", "hWnd"}));
}

TEST_F(ShellHookTest, MouseOverTheActiveVisibleBackdropHidesIt) {
    InstallShellHook();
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
        os.formVisible = row.visible;
        Dispatch(kWmMouseMove, 0, 0);
        EXPECT_EQ(os.CountOf("Visible=False"), row.hides ? 1u : 0u);
        EXPECT_EQ(os.calls.back().rfind("CallWindowProcA(form", 0), 0u);
    }
}

// A close request arrives inside the pass-on and removes the hook there; the
// call still returns the previous procedure's result, and afterwards the
// form's own procedure gets every message directly.
TEST_F(ShellHookTest, CloseRequestInsideThePassOnRemovesTheHook) {
    InstallShellHook();
    os.previousProcResult = 7;
    os.duringCallWindowProc = [](unsigned message) {
        if (message == kWmClose) {
            bool cancel = false;
            frmMain.OnCloseRequest(cancel);
        }
    };
    EXPECT_EQ(Dispatch(kWmClose, 0, 0), 7);
    EXPECT_EQ(OldWindowProc, nullptr);
    EXPECT_EQ(os.windowProcedure, &FakeFormProc);

    os.calls.clear();
    os.formVisible = true;
    os.foreground = kBackdrop;
    Dispatch(kShell, 4, static_cast<MessageLong>(kConsole));
    Dispatch(kWmMouseMove, 0, 0);
    EXPECT_TRUE(os.calls.empty());
}

}  // namespace
}  // namespace velumbra
