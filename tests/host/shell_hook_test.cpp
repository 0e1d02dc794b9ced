// The backdrop's hook into the shell's notifications: the registration by
// system version, what a notification and the mouse over the backdrop do,
// and the hook taken away at the close request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop_fixture.h"

namespace velumbra {
namespace {

constexpr WindowHandle kConsole = 0x20;

class ShellHookTest : public BackdropTest {
protected:
    using BackdropTest::Load;
    Backdrop& Load() { return LoadKeepingCalls(""); }
    std::size_t Requests() const { return os.CountOf("RequestTracking"); }
};

// The registration, a notification, the request it posts and the removal,
// in that order.
TEST_F(ShellHookTest, RegistersByMajorVersionHooksAndTakesTheHookAwayAtTheClose) {
    struct Row {
        const char* what;
        std::int32_t major;
        const char* registration;
    };
    const Row rows[] = {
        {"version 4", 4, "RegisterShellHookByOrdinal"},
        {"version 5", 5, "RegisterShellHookWindow"},
        {"version 6", 6, "RegisterShellHookWindow"},
        {"version 0x80000005 (negative)", static_cast<std::int32_t>(0x80000005u),
         "RegisterShellHookByOrdinal"},
        {"failed query", 0, "RegisterShellHookByOrdinal"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.majorVersion = row.major;
        Backdrop& backdrop = Load();
        os.DeliverShellNotification(4, kConsole);
        backdrop.OnClose();
        EXPECT_EQ(os.CallsStartingWith({"RegisterMessage", "MajorVersion", "RegisterShellHook",
                                        "HookShellNotifications", "ShellNotification",
                                        "RequestTracking", "UnhookShellNotifications"}),
                  (std::vector<std::string>{"RegisterMessage(SHELLHOOK)", "MajorVersion",
                                            row.registration, "HookShellNotifications(0xc123)",
                                            // The load's own first request.
                                            "RequestTracking", "ShellNotification(0x4,0x20)",
                                            "RequestTracking", "UnhookShellNotifications"}));
        EXPECT_FALSE(os.hooked);
    }
}

// A registration that cannot be found, or a hook that cannot be set, leaves
// nothing in front of the window's procedure, and the load completes.
TEST_F(ShellHookTest, AFailedRegistrationOrHookLeavesNothingInFront) {
    struct Row {
        const char* what;
        std::int32_t major;
        bool registrationFound;
        bool hookSucceeds;
    };
    const Row rows[] = {{"version 4, no export 181", 4, false, true},
                        {"version 6, no RegisterShellHookWindow", 6, false, true},
                        {"the hook refused", 6, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.colours.clear();
        os.majorVersion = row.major;
        os.registerShellHookWindowFound = row.registrationFound;
        os.ordinal181Found = row.registrationFound;
        os.hookSucceeds = row.hookSucceeds;
        Backdrop& backdrop = LoadKeepingCalls("/color=ff00");
        EXPECT_EQ(os.CountOf("HookShellNotifications"), row.registrationFound ? 1u : 0u);
        EXPECT_FALSE(os.hooked);
        EXPECT_EQ(os.colours, std::vector<std::int32_t>{0xFF00});
        EXPECT_EQ(os.calls.back(), "RequestTracking");
        backdrop.OnClose();
        EXPECT_EQ(os.CountOf("UnhookShellNotifications"), 0u);
    }
}

TEST_F(ShellHookTest, TakesTheHookAwayOnceAndFirstAtTheClose) {
    {
        Backdrop notLoaded(os.platform());
        notLoaded.OnClose();
        EXPECT_TRUE(os.calls.empty());
    }
    Backdrop& backdrop = Load("/fade=100 /hotkey=ctrl+alt+b");
    os.foreground = kConsole;
    os.classNames[kConsole] = "ConsoleWindowClass";
    backdrop.TrackForeground();  // a fade is running
    os.calls.clear();
    backdrop.OnClose();
    backdrop.OnClose();
    EXPECT_EQ(os.calls, (std::vector<std::string>{"UnhookShellNotifications", "StopTimer(2)",
                                                  "UnregisterHotKey(0x100,1)"}));
    // The backdrop going leaves nothing more to take away.
    loaded.reset();
    EXPECT_EQ(os.CountOf("UnhookShellNotifications"), 1u);
}

TEST_F(ShellHookTest, PostsOneTrackingRequestPerMatchingNotification) {
    Load();
    struct Row {
        MessageParam code;
        WindowHandle about;
        std::size_t requests;
    };
    const Row rows[] = {{1, kConsole, 1},      {4, kConsole, 1},     {0x8004, kConsole, 1},
                        {0x7701, kConsole, 1}, {0x104, kConsole, 1}, {4, 0, 1},
                        {2, kConsole, 0},      {3, kConsole, 0},     {6, kConsole, 0},
                        {0x105, kConsole, 0},  {4, kBackdrop, 1},    {1, kBackdrop, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("code " + Hex(row.code) + " about " + Hex(row.about));
        os.calls.clear();
        os.DeliverShellNotification(row.code, row.about);
        // Nothing read, nothing changed: a request at most.
        std::vector<std::string> expected{"ShellNotification(" + Hex(row.code) + "," +
                                          Hex(row.about) + ")"};
        if (row.requests == 1) expected.push_back("RequestTracking");
        EXPECT_EQ(os.calls, expected);
    }
    // Two notifications, two requests: they are not merged.
    os.calls.clear();
    os.DeliverShellNotification(4, kConsole);
    os.DeliverShellNotification(4, kConsole);
    EXPECT_EQ(Requests(), 2u);
}

// The mouse rule reads the backdrop's state, and only for a mouse movement.
TEST_F(ShellHookTest, MouseOverTheActiveVisibleBackdropHidesIt) {
    Load();
    struct Row {
        const char* what;
        WindowHandle foreground;
        bool visible;
        bool hides;
    };
    const Row rows[] = {{"active and visible", kBackdrop, true, true},
                        {"active but hidden", kBackdrop, false, false},
                        {"console active", kConsole, true, false},
                        {"no window active", 0, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.foreground = row.foreground;
        os.backdropVisible = row.visible;
        os.DeliverMouseMove();
        std::vector<std::string> expected{"MouseMove", "IsVisible", "Foreground"};
        if (row.hides) expected.push_back("Hide");
        EXPECT_EQ(os.calls, expected);
    }
}

}  // namespace
}  // namespace velumbra
