// What the backdrop covers on two monitors in each "/monitor=" mode,
// following the console to another monitor, and the fit after a display
// change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop_fixture.h"

namespace velumbra {
namespace {

// Two monitors: the primary (0,0) 1024 x 768, and (1024,0) 800 x 600.
class MonitorsTest : public BackdropTest {
protected:
    static constexpr WindowHandle kConsole = 0x20;
    static constexpr MonitorHandle kPrimary = 0x501;
    static constexpr MonitorHandle kSecond = 0x502;
    MonitorsTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.foreground = kConsole;
        os.monitorAreas[kPrimary] = ScreenArea{0, 0, 1024, 768};
        os.monitorAreas[kSecond] = ScreenArea{1024, 0, 800, 600};
        os.monitorOf[kConsole] = kSecond;
        os.virtualScreen = ScreenArea{0, 0, 1824, 768};
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
    }
};

TEST_F(MonitorsTest, ShowsOnTheAreaOfItsMode) {
    struct Row {
        const char* line;
        bool monitorFunctions;
        const char* move;
    };
    const Row rows[] = {
        {"", true, "Fit(0,0,1024,768)"},
        {"/monitor=console", true, "Fit(1024,0,800,600)"},
        {"/Monitor=Console", true, "Fit(1024,0,800,600)"},
        {"/monitor=console", false, "Fit(0,0,1024,768)"},
        {"/monitor=all", true, "Fit(0,0,1824,768)"},
        {"/monitor=second", true, "Fit(0,0,1024,768)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + (row.monitorFunctions ? "" : ", version 4"));
        os.backdropVisible = false;
        os.monitorFunctions = row.monitorFunctions;
        Load(row.line);
        loaded->TrackForeground();
        EXPECT_EQ(Changes(), (std::vector<std::string>{"PlaceBehind(0x20)", row.move,
                                                       "ShowWithoutActivation"}));
    }
}

// The default reads only the primary screen's size, as it always did.
TEST_F(MonitorsTest, DefaultReadsNoMonitorOrVirtualScreen) {
    Load("");
    loaded->TrackForeground();
    EXPECT_EQ(os.CountOf("MonitorOf"), 0u);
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

// With "/monitor=console" a shown backdrop follows the console to another
// monitor, with a move alone; a pass that finds it where it is makes five
// reads and changes nothing.
TEST_F(MonitorsTest, ConsoleModeFollowsTheConsoleToAnotherMonitor) {
    Load("/monitor=console");
    loaded->TrackForeground();
    os.calls.clear();

    loaded->TrackForeground();
    std::vector<std::string> reads = FourReads(kConsole);
    reads.push_back("MonitorOf(0x20)");
    EXPECT_EQ(os.calls, reads);

    os.monitorOf[kConsole] = kPrimary;
    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Fit(0,0,1024,768)"});

    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_TRUE(Changes().empty());

    // Another console, on the second monitor: followed too.
    os.classNames[0x21] = "ConsoleWindowClass";
    os.monitorOf[0x21] = kSecond;
    os.foreground = 0x21;
    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Fit(1024,0,800,600)"});
}

TEST_F(MonitorsTest, OtherModesNeverPlaceAShownBackdropAgain) {
    for (const char* line : {"", "/monitor=all", "/monitor=other"}) {
        SCOPED_TRACE(line);
        os.backdropVisible = false;
        os.monitorOf[kConsole] = kSecond;
        Load(line);
        loaded->TrackForeground();
        os.monitorOf[kConsole] = kPrimary;
        os.calls.clear();
        loaded->TrackForeground();
        EXPECT_EQ(os.calls.size(), 4u);
        EXPECT_TRUE(Changes().empty());
    }
}

// Without monitor functions the console's monitor is never known: the
// primary screen is covered and there is nothing to follow.
TEST_F(MonitorsTest, ConsoleModeWithoutMonitorFunctionsStaysOnThePrimaryScreen) {
    os.monitorFunctions = false;
    Load("/monitor=console");
    loaded->TrackForeground();
    os.monitorOf[kConsole] = kPrimary;
    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_TRUE(Changes().empty());
}

TEST_F(MonitorsTest, ADisplayChangeRefitsAShownBackdropOnly) {
    struct Row {
        const char* line;
        const char* move;
    };
    const Row rows[] = {{"", "Fit(0,0,1280,1024)"},
                        {"/monitor=all", "Fit(0,0,2080,1024)"},
                        {"/monitor=console", "Fit(1280,0,800,600)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
        os.backdropVisible = false;
        os.monitorAreas[kSecond] = ScreenArea{1024, 0, 800, 600};
        os.virtualScreen = ScreenArea{0, 0, 1824, 768};
        Load(row.line);
        // Hidden: nothing but the look at its visibility.
        loaded->OnDisplayChange();
        EXPECT_EQ(os.calls, std::vector<std::string>{"IsVisible"});

        loaded->TrackForeground();
        os.primaryScreen = ScreenArea{0, 0, 1280, 1024};
        os.monitorAreas[kSecond] = ScreenArea{1280, 0, 800, 600};
        os.virtualScreen = ScreenArea{0, 0, 2080, 1024};
        os.calls.clear();
        loaded->OnDisplayChange();
        // Fitted where it lies: no new place in z-order, no show.
        EXPECT_EQ(Changes(), std::vector<std::string>{row.move});
    }
}

}  // namespace
}  // namespace velumbra
