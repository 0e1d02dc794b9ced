// The backdrop's hook into the shell's notifications: the registration by
// system version, what a notification and the mouse over the backdrop do,
// and the hook taken away at the close request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

constexpr WindowHandle kConsole = Window(0x20);

class ShellHookTest : public BackdropTest {
protected:
    using BackdropTest::Load;
    Backdrop& Load() { return LoadKeepingCalls(""); }
    std::size_t Requests() const { return os.CountOf("RequestTracking"); }
};

// The registration by version, a notification, the request it posts, and
// nothing that reaches the program after the close request, in that order.
TEST_F(ShellHookTest, RegistersByMajorVersionAndHearsNothingAfterTheClose) {
    struct Row {
        const char* what;
        std::int32_t major;
        const char* registration;
    };
    const Row rows[] = {
        {"version 4", 4, "ListenToShell(RegisterShellHookByOrdinal)"},
        {"version 5", 5, "ListenToShell(RegisterShellHookWindow)"},
        {"version 6", 6, "ListenToShell(RegisterShellHookWindow)"},
        {"version 0x80000005 (negative)", static_cast<std::int32_t>(0x80000005u),
         "ListenToShell(RegisterShellHookByOrdinal)"},
        {"failed query", 0, "ListenToShell(RegisterShellHookByOrdinal)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.majorVersion = row.major;
        Load();
        os.DeliverShellNotification(4, kConsole);
        os.DeliverClose();
        os.DeliverShellNotification(4, kConsole);
        os.DeliverMouseMove();
        EXPECT_EQ(os.CallsStartingWith({"Version", "ListenToShell", "ShellNotification",
                                        "RequestTracking", "MouseMove", "Close"}),
                  (std::vector<std::string>{"Version", row.registration,
                                            // The load's own first request.
                                            "RequestTracking", "ShellNotification(0x4,0x20)",
                                            "RequestTracking", "Close"}));
        EXPECT_FALSE(os.listening);
    }
}

// A registration that cannot be found leaves the window deaf to the shell,
// and the load completes.
TEST_F(ShellHookTest, ARegistrationThatCannotBeFoundHearsNothing) {
    struct Row {
        const char* what;
        std::int32_t major;
    };
    const Row rows[] = {{"version 4, no export 181", 4},
                        {"version 6, no RegisterShellHookWindow", 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.colours.clear();
        os.majorVersion = row.major;
        os.registerShellHookWindowFound = false;
        os.ordinal181Found = false;
        LoadKeepingCalls("/color=ff00");
        EXPECT_EQ(os.CountOf("ListenToShell"), 1u);
        EXPECT_FALSE(os.listening);
        EXPECT_EQ(os.colours, std::vector<std::int32_t>{0xFF00});
        EXPECT_EQ(os.calls.back(), "RequestTracking");
        os.calls.clear();
        os.DeliverShellNotification(4, kConsole);
        os.DeliverMouseMove();
        EXPECT_TRUE(os.calls.empty());
    }
}

TEST_F(ShellHookTest, TheCloseEndsTheFadeAndGivesTheKeyBackOnce) {
    {
        Backdrop notLoaded(os.platform());
        notLoaded.OnClose();
        EXPECT_TRUE(os.calls.empty());
    }
    Load("/fade=100 /hotkey=ctrl+alt+b");
    os.foreground = kConsole;
    os.classNames[kConsole] = "ConsoleWindowClass";
    loaded->TrackForeground();  // a fade is running
    os.calls.clear();
    os.DeliverClose();
    os.DeliverClose();
    EXPECT_EQ(os.calls, (std::vector<std::string>{"Close", "StopTimer(2)",
                                                  "UnregisterHotKey(0x100,1)", "Close"}));
}

TEST_F(ShellHookTest, PostsOneTrackingRequestPerMatchingNotification) {
    Load();
    struct Row {
        MessageParam code;
        WindowHandle about;
        std::size_t requests;
    };
    const Row rows[] = {{1, kConsole, 1},      {4, kConsole, 1},     {0x8004, kConsole, 1},
                        {0x7701, kConsole, 1}, {0x104, kConsole, 1}, {4, kNoWindow, 1},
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
                        {"no window active", kNoWindow, true, false}};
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
