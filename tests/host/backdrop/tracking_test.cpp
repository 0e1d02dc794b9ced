// The tracking pass: its reads, the show behind a console, the hide, and
// the passes that the tick and a tracking request run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "platform/platform.h"

namespace velumbra {
namespace {

class TrackingTest : public DeskTest {
protected:
    TrackingTest() { os.primaryScreen = ScreenArea{0, 0, 1920, 1080}; }
    // Not loaded: default options, and no hook in front.
    Backdrop backdrop{os.platform()};
};

TEST_F(TrackingTest, ReadsTheFourInputsOnceEachAndFirst) {
    for (WindowHandle foreground : {kConsole, kOther, kNoWindow}) {
        SCOPED_TRACE(Hex(foreground));
        os.calls.clear();
        os.foreground = foreground;
        os.backdropVisible = true;
        backdrop.TrackForeground();
        const std::vector<std::string> reads = FirstReads(foreground);
        ASSERT_GE(os.calls.size(), reads.size());
        EXPECT_EQ(std::vector<std::string>(os.calls.begin(), os.calls.begin() + 4), reads);
        EXPECT_EQ(os.CountOf("Foreground"), 1u);
    }
}

// A window's class never changes: read when another window is in front
// than at the last pass, and again after a read that failed.
TEST_F(TrackingTest, ReadsTheClassOfTheWindowInFrontOnlyWhenItIsAnotherWindow) {
    constexpr WindowHandle kReusedSlot = Window(0x10020);
    const struct {
        WindowHandle foreground;
        bool classRead;
    } passes[] = {{kConsole, true}, {kConsole, false},    {kOther, true},
                  {kConsole, true}, {Window(0x40), true}, {Window(0x40), true},
                  {kConsole, true}, {kReusedSlot, true}};
    // 0x40 is gone: its class cannot be read. A window whose handle shares
    // the console's low word is another window.
    os.classNames[kReusedSlot] = "Notepad";
    for (const auto& pass : passes) {
        SCOPED_TRACE(Hex(pass.foreground));
        os.calls.clear();
        os.foreground = pass.foreground;
        backdrop.TrackForeground();
        EXPECT_EQ(os.CountOf("ClassName(" + Hex(pass.foreground) + ")"), pass.classRead ? 1u : 0u);
    }
}

TEST_F(TrackingTest, ShowsPlacedBehindTheConsoleAndSizedBeforeItIsVisible) {
    os.foreground = kConsole;
    backdrop.TrackForeground();
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1920,1080"));
    EXPECT_TRUE(os.backdropVisible);
}

TEST_F(TrackingTest, ChangesNothingOnceTheBackdropIsAsWanted) {
    os.foreground = kConsole;
    backdrop.TrackForeground();
    os.calls.clear();
    // Another console in front, and a new screen size: still nothing.
    os.classNames[Window(0x21)] = "tty";
    os.foreground = Window(0x21);
    os.primaryScreen.width = 800;
    backdrop.TrackForeground();
    backdrop.TrackForeground();
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(os.CountOf("PrimaryScreen"), 0u);
}

TEST_F(TrackingTest, HidesWhenAnythingButAConsoleIsInFront) {
    struct Row {
        const char* what;
        WindowHandle foreground;
        bool minimised;
    };
    const Row rows[] = {
        {"another window", kOther, false},
        {"no foreground window", kNoWindow, false},
        {"the backdrop itself", Window(0x100), false},
        {"the console minimised", kConsole, true},
    };
    os.classNames[Window(0x100)] = "VelumbraBackdrop";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.backdropVisible = true;
        os.foreground = row.foreground;
        os.iconic[kConsole] = row.minimised;
        backdrop.TrackForeground();
        EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
        // And a second pass finds nothing to do.
        os.calls.clear();
        backdrop.TrackForeground();
        EXPECT_TRUE(Changes().empty());
    }
}

// The options the backdrop was loaded with decide what counts as a console.
TEST_F(TrackingTest, ShowsBehindAnExtraClassOnlyWithItsOption) {
    constexpr WindowHandle kTerminal = Window(0x40);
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
        os.backdropVisible = false;
        Load(row.line).TrackForeground();
        EXPECT_EQ(Changes(),
                  row.shows ? ShowsBehind(kTerminal, "0,0,1920,1080") : std::vector<std::string>{});
    }
}

TEST_F(TrackingTest, TimerAndTrackingRequestEachRunOnePass) {
    os.foreground = kConsole;
    backdrop.OnTimer(WindowTimerId::Tick);
    EXPECT_EQ(os.CountOf("ShowWithoutActivation"), 1u);
    os.foreground = kOther;
    backdrop.OnTrackingRequest();
    EXPECT_EQ(os.CountOf("Hide"), 1u);
    EXPECT_EQ(os.CountOf("Foreground"), 2u);
}

}  // namespace
}  // namespace velumbra
