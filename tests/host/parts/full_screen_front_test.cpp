// "/fullscreen=hide": while the window in front fills its monitor, or the
// shell says a full-screen program runs, the backdrop is hidden on every
// monitor; it is back once that window leaves full screen or the front.
#include "parts/full_screen_front.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

// Every window counts with "/class=*": a full-screen one in front hides the
// backdrop, where without the switch it would lie behind it.
class FullScreenTest : public DeskTest {
protected:
    static constexpr WindowHandle kFilm = Window(0x40);
    const ScreenArea kLeft{-800, 0, 800, 600};
    FullScreenTest() {
        os.classNames[kFilm] = "Player";
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
        os.virtualScreen = ScreenArea{-800, 0, 1824, 768};
        os.monitors = {ScreenArea{0, 0, 1024, 768}, kLeft};
        os.windowAreas[kConsole] = ScreenArea{100, 100, 400, 300};
        os.windowAreas[kFilm] = ScreenArea{0, 0, 1024, 768};
    }
    bool ShownWith(WindowHandle front) {
        os.foreground = front;
        loaded->TrackForeground();
        return os.backdropVisible;
    }
};

TEST_F(FullScreenTest, HiddenOnEveryMonitorWhileTheWindowInFrontFillsOne) {
    struct Row {
        const char* line;
        ScreenArea film;
        bool shown;
    };
    const Row rows[] = {
        {"/class=* /monitor=all", ScreenArea{0, 0, 1024, 768}, true},
        {"/class=* /monitor=all /fullscreen=hide", ScreenArea{0, 0, 1024, 768}, false},
        {"/class=* /monitor=all /fullscreen=hide", ScreenArea{0, 0, 1024, 767}, true},
        {"/class=* /monitor=all /fullscreen=hide", ScreenArea{-800, 0, 800, 600}, false},
        {"/class=* /fullscreen=hide /fullscreen=off", ScreenArea{0, 0, 1024, 768}, false},
        {"/class=* /fullscreen=off", ScreenArea{0, 0, 1024, 768}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " " + AreaText(row.film));
        Load(row.line);
        os.windowAreas[kFilm] = row.film;
        EXPECT_TRUE(ShownWith(kConsole));
        EXPECT_EQ(ShownWith(kFilm), row.shown);
        EXPECT_TRUE(ShownWith(kConsole));
    }
}

// The console itself full screen, and what the shell says (Vista on):
// hidden; any other state of the shell leaves the backdrop as it would be.
TEST_F(FullScreenTest, TheShellsFullScreenStatesHideIt) {
    Load("/fullscreen=hide");
    for (int state : {0, 1, 5, 6, 7}) {
        SCOPED_TRACE(state);
        os.userNotificationState = state;
        EXPECT_TRUE(ShownWith(kConsole));
    }
    for (int state : {2, 3, 4}) {
        SCOPED_TRACE(state);
        os.userNotificationState = state;
        EXPECT_FALSE(ShownWith(kConsole));
    }
    os.userNotificationState = 5;
    os.windowAreas[kConsole] = ScreenArea{0, 0, 1024, 768};
    EXPECT_FALSE(ShownWith(kConsole));
    // Without the switch the shell is never asked.
    Load("");
    os.userNotificationState = 3;
    EXPECT_TRUE(ShownWith(kConsole));
    EXPECT_EQ(os.CountOf("UserNotificationState"), 0u);
}

// The window in front leaving full screen, or going to it, asks for a pass
// at once by its event; a move that changes neither asks for none.
TEST_F(FullScreenTest, LeavingOrEnteringFullScreenIsFollowedAtOnce) {
    Load("/class=* /fullscreen=hide");
    ASSERT_FALSE(ShownWith(kFilm));
    ASSERT_TRUE(os.windowEvents);
    os.calls.clear();
    os.windowAreas[kFilm] = ScreenArea{100, 100, 640, 480};
    os.DeliverWindowChanged(kFilm);
    EXPECT_EQ(os.CountOf("RequestTracking"), 1u);
    loaded->OnTrackingRequest();
    EXPECT_TRUE(os.backdropVisible);

    os.calls.clear();
    os.windowAreas[kFilm] = ScreenArea{120, 100, 640, 480};
    os.DeliverWindowChanged(kFilm);
    os.DeliverWindowChanged(kConsole);  // not in front
    EXPECT_EQ(os.CountOf("RequestTracking"), 0u);

    os.windowAreas[kFilm] = ScreenArea{-800, 0, 800, 600};
    os.DeliverWindowChanged(kFilm);
    EXPECT_EQ(os.CountOf("RequestTracking"), 1u);
    loaded->OnTrackingRequest();
    EXPECT_FALSE(os.backdropVisible);
}

}  // namespace
}  // namespace velumbra
