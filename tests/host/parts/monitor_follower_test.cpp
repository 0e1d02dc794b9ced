// What the backdrop covers on several monitors in each "/monitor=" mode,
// following the window in front to another monitor, and the fit after a
// display change.
#include "parts/monitor_follower.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

// Two monitors: the primary (0,0) 1024 x 768, and (1024,0) 800 x 600; the
// console on the second.
class MonitorsTest : public BackdropTest {
protected:
    static constexpr WindowHandle kConsole = Window(0x20);
    const ScreenArea kOnPrimary{100, 100, 400, 300};
    const ScreenArea kOnSecond{1200, 100, 400, 300};
    MonitorsTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.foreground = kConsole;
        os.monitors = {ScreenArea{0, 0, 1024, 768}, ScreenArea{1024, 0, 800, 600}};
        os.windowAreas[kConsole] = kOnSecond;
        os.virtualScreen = ScreenArea{0, 0, 1824, 768};
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
    }
    std::vector<std::string> PassAndFits() {
        os.calls.clear();
        loaded->TrackForeground();
        return os.CallsStartingWith({"Fit"});
    }
};

TEST_F(MonitorsTest, ShowsOnTheAreaOfItsMode) {
    struct Row {
        const char* line;
        bool monitorFunctions;
        const char* fit;
    };
    const Row rows[] = {
        {"", true, "Fit(0,0,1024,768)"},
        {"/monitor=console", true, "Fit(1024,0,800,600)"},
        {"/Monitor=Console", true, "Fit(1024,0,800,600)"},
        {"/monitor=console", false, "Fit(0,0,1024,768)"},
        {"/monitor=all", true, "Fit(0,0,1824,768)"},
        {"/monitor=others", true, "Fit(0,0,1824,768; 0,0,1024,768)"},
        {"/MONITOR=Others", true, "Fit(0,0,1824,768; 0,0,1024,768)"},
        {"/monitor=others", false, "Fit(0,0,1024,768; nothing)"},
        {"/monitor=second", true, "Fit(0,0,1024,768)"},
    };
    const std::vector<ScreenArea> two = os.monitors;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + (row.monitorFunctions ? "" : ", version 4"));
        os.backdropVisible = false;
        os.monitors = row.monitorFunctions ? two : std::vector<ScreenArea>{};
        Load(row.line);
        loaded->TrackForeground();
        EXPECT_EQ(Changes(), (std::vector<std::string>{"PlaceBehind(0x20)", row.fit,
                                                       "ShowWithoutActivation"}));
    }
}

// With one monitor, "others" covers nothing: shown, and nothing of it seen.
TEST_F(MonitorsTest, OthersOnOneMonitorCoversNothing) {
    os.monitors = {ScreenArea{0, 0, 1024, 768}};
    os.windowAreas[kConsole] = kOnPrimary;
    Load("/monitor=others");
    EXPECT_EQ(PassAndFits(), std::vector<std::string>{"Fit(0,0,1024,768; nothing)"});
}

// The default reads only the primary screen's size, as it always did.
TEST_F(MonitorsTest, DefaultReadsNoMonitorOrVirtualScreen) {
    Load("");
    loaded->TrackForeground();
    EXPECT_EQ(os.CountOf("Monitors"), 0u);
    EXPECT_EQ(os.CountOf("WindowArea"), 0u);
    EXPECT_EQ(os.CountOf("VirtualScreen"), 0u);
    EXPECT_EQ(os.CallsStartingWith({"PrimaryScreen", "Fit"}),
              (std::vector<std::string>{"PrimaryScreen", "Fit(0,0,1024,768)"}));
}

TEST_F(MonitorsTest, AllFallsBackToThePrimaryScreenWhereTheSystemAnswersZero) {
    os.virtualScreen = ScreenArea{0, 0, 0, 0};
    Load("/monitor=all");
    loaded->TrackForeground();
    EXPECT_EQ(os.CallsStartingWith({"VirtualScreen", "PrimaryScreen", "Fit"}),
              (std::vector<std::string>{"VirtualScreen", "PrimaryScreen", "Fit(0,0,1024,768)"}));
}

// Covering by monitor, a shown backdrop follows the console to another
// monitor with a fit alone. A pass that finds the console where it was
// makes one read more than every pass, of where the window is, and the
// monitors are read once, until the display changes.
TEST_F(MonitorsTest, ByMonitorItFollowsTheConsoleToAnotherMonitor) {
    struct Row {
        const char* line;
        const char* onPrimary;
        const char* onSecond;
    };
    const Row rows[] = {
        {"/monitor=console", "Fit(0,0,1024,768)", "Fit(1024,0,800,600)"},
        {"/monitor=others", "Fit(0,0,1824,768; 1024,0,800,600)", "Fit(0,0,1824,768; 0,0,1024,768)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        os.windowAreas[kConsole] = kOnSecond;
        os.foreground = kConsole;
        Load(row.line);
        loaded->TrackForeground();
        EXPECT_EQ(os.CountOf("Monitors"), 1u);

        os.calls.clear();
        loaded->TrackForeground();
        std::vector<std::string> reads = ReadsAgain(kConsole);
        reads.push_back("WindowArea(0x20)");
        EXPECT_EQ(os.calls, reads);

        // Moved within its monitor: read, and nothing changed.
        os.windowAreas[kConsole] = ScreenArea{1300, 200, 400, 300};
        EXPECT_TRUE(PassAndFits().empty());
        // Moved to the primary monitor: fitted there, no new place in z-order.
        os.windowAreas[kConsole] = kOnPrimary;
        EXPECT_EQ(PassAndFits(), std::vector<std::string>{row.onPrimary});
        EXPECT_EQ(Changes(), std::vector<std::string>{row.onPrimary});
        EXPECT_TRUE(PassAndFits().empty());

        // Another console, on the second monitor: followed too.
        os.classNames[Window(0x21)] = "ConsoleWindowClass";
        os.windowAreas[Window(0x21)] = kOnSecond;
        os.foreground = Window(0x21);
        EXPECT_EQ(PassAndFits(), std::vector<std::string>{row.onSecond});
        EXPECT_EQ(os.CountOf("Monitors"), 0u);
    }
}

// The console dragged to another monitor says so by its events: the
// backdrop follows it there at once, with no pass; another window's move
// reads nothing; the default mode listens to none.
TEST_F(MonitorsTest, ByMonitorTheConsoleDraggedTakesItAlongAtOnce) {
    const struct {
        const char* line;
        const char* onSecond;
    } rows[] = {{"/monitor=console", "Fit(1024,0,800,600)"},
                {"/monitor=others", "Fit(0,0,1824,768; 0,0,1024,768)"},
                {"/monitor=console /keep=Notepad", "Fit(1024,0,800,600)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        os.windowAreas[kConsole] = kOnPrimary;
        os.foreground = kConsole;
        Load(row.line);
        loaded->TrackForeground();
        ASSERT_TRUE(os.backdropVisible && os.windowEvents);
        os.calls.clear();
        os.DeliverWindowChanged(Window(0x77));
        EXPECT_TRUE(os.calls == std::vector<std::string>{"WindowChanged(0x77)"});
        os.windowAreas[kConsole] = kOnSecond;
        os.calls.clear();
        os.DeliverWindowChanged(kConsole);
        EXPECT_EQ(os.CallsStartingWith({"Fit", "Foreground"}),
                  std::vector<std::string>{row.onSecond});
        loaded->OnTimer(WindowTimerId::FollowFrame);
    }
    LoadKeepingCalls("");
    EXPECT_EQ(os.CountOf("FollowWindowsOf"), 0u);
}

TEST_F(MonitorsTest, OtherModesNeverPlaceAShownBackdropAgain) {
    for (const char* line : {"", "/monitor=all", "/monitor=other"}) {
        SCOPED_TRACE(line);
        os.backdropVisible = false;
        os.windowAreas[kConsole] = kOnSecond;
        Load(line);
        loaded->TrackForeground();
        os.windowAreas[kConsole] = kOnPrimary;
        os.calls.clear();
        loaded->TrackForeground();
        EXPECT_EQ(os.calls, ReadsAgain(kConsole));
    }
}

// Without monitor functions no monitor is known: the primary screen is
// covered ("others": nothing), and there is nothing to follow.
TEST_F(MonitorsTest, ByMonitorWithoutMonitorFunctionsThereIsNothingToFollow) {
    for (const char* line : {"/monitor=console", "/monitor=others"}) {
        SCOPED_TRACE(line);
        os.backdropVisible = false;
        os.monitors.clear();
        os.windowAreas[kConsole] = kOnSecond;
        Load(line);
        loaded->TrackForeground();
        os.windowAreas[kConsole] = kOnPrimary;
        EXPECT_TRUE(PassAndFits().empty());
    }
}

// After a display change a shown backdrop is fitted at once where it lies,
// the monitors read again; a hidden one only looks.
TEST_F(MonitorsTest, ADisplayChangeRefitsAShownBackdropOnly) {
    struct Row {
        const char* line;
        const char* fit;
    };
    const Row rows[] = {{"", "Fit(0,0,1280,1024)"},
                        {"/monitor=all", "Fit(0,0,2080,1024)"},
                        {"/monitor=console", "Fit(1280,0,800,600)"},
                        {"/monitor=others", "Fit(0,0,2080,1024; 0,0,1280,1024)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
        os.backdropVisible = false;
        os.monitors = {ScreenArea{0, 0, 1024, 768}, ScreenArea{1024, 0, 800, 600}};
        os.windowAreas[kConsole] = kOnSecond;
        os.virtualScreen = ScreenArea{0, 0, 1824, 768};
        Load(row.line);
        loaded->OnDisplayChange();
        EXPECT_EQ(os.calls, std::vector<std::string>{"IsVisible"});

        loaded->TrackForeground();
        os.primaryScreen = ScreenArea{0, 0, 1280, 1024};
        os.monitors = {ScreenArea{0, 0, 1280, 1024}, ScreenArea{1280, 0, 800, 600}};
        os.windowAreas[kConsole] = ScreenArea{1400, 100, 400, 300};
        os.virtualScreen = ScreenArea{0, 0, 2080, 1024};
        os.calls.clear();
        loaded->OnDisplayChange();
        EXPECT_EQ(Changes(), std::vector<std::string>{row.fit});
    }
}

}  // namespace
}  // namespace velumbra
