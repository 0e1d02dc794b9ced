// "/pin=": the pin key pins the window in front lit, and unpins it; while
// the backdrop is up each pinned window is cut out of it where it is, on
// every monitor mode, following it as it moves, is minimised or closes.
#include "parts/pinned_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/key_set.h"
#include "rules/desk/pins.h"

namespace velumbra {
namespace {

class PinsTest : public DeskTest {
protected:
    static constexpr unsigned kP = 0x50;
    static constexpr WindowHandle kPlayer = Window(0x40);
    const ScreenArea kOtherArea{600, 200, 300, 200};
    PinsTest() {
        os.classNames[kPlayer] = "Player";
        os.windowAreas[kConsole] = ScreenArea{100, 100, 400, 300};
        os.windowAreas[kOther] = kOtherArea;
        os.windowAreas[kPlayer] = ScreenArea{50, 500, 200, 150};
    }
    // The pin key pressed on window, and let go.
    void PinKeyOn(WindowHandle window) {
        os.foreground = window;
        loaded->OnHotKey(kPinKeyId);
        os.keysDown[kP] = false;
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
    }
    // The console in front again: the fit of the show.
    std::vector<std::string> ConsoleShows() {
        os.calls.clear();
        os.foreground = kConsole;
        loaded->TrackForeground();
        return os.CallsStartingWith({"Fit"});
    }
    // A pass with the console still in front.
    std::vector<std::string> PassFits() {
        os.calls.clear();
        loaded->TrackForeground();
        return os.CallsStartingWith({"Fit"});
    }
};

// Each pinned window is cut out where it is, in screen coordinates, from
// what the mode covers: on one monitor, on two, and on three with one left
// of the primary.
TEST_F(PinsTest, APinnedWindowIsLitInEveryMode) {
    const ScreenArea primary{0, 0, 1024, 768};
    const ScreenArea right{1024, 0, 800, 600};
    const ScreenArea left{-800, 0, 800, 600};
    struct Row {
        const char* line;
        std::vector<ScreenArea> monitors;
        ScreenArea virtualScreen;
        ScreenArea pinned;
        const char* fit;
    };
    const Row rows[] = {
        {"/pin=ctrl+alt+p", {primary}, primary, kOtherArea, "Fit(0,0,1024,768 - 600,200,300,200)"},
        {"/pin=ctrl+alt+p /opacity=60 /fade=100",
         {primary},
         primary,
         kOtherArea,
         "Fit(0,0,1024,768 - 600,200,300,200)"},
        {"/pin=ctrl+alt+p /monitor=all",
         {primary, right},
         ScreenArea{0, 0, 1824, 768},
         ScreenArea{900, 100, 300, 200},
         "Fit(0,0,1824,768 - 900,100,300,200)"},
        {"/pin=ctrl+alt+p /monitor=console",
         {primary, right},
         ScreenArea{0, 0, 1824, 768},
         kOtherArea,
         "Fit(0,0,1024,768 - 600,200,300,200)"},
        {"/pin=ctrl+alt+p /monitor=others",
         {left, primary, right},
         ScreenArea{-800, 0, 2624, 768},
         ScreenArea{-700, 100, 300, 200},
         "Fit(-800,0,2624,768; -800,0,800,600; 1024,0,800,600 - -700,100,300,200)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        os.monitors = row.monitors;
        os.virtualScreen = row.virtualScreen;
        os.windowAreas[kOther] = row.pinned;
        Load(row.line);
        PinKeyOn(kOther);
        EXPECT_EQ(ConsoleShows(), std::vector<std::string>{row.fit});
        // Unpinned with the key on it again: the next show covers it.
        os.foreground = kOther;
        loaded->TrackForeground();
        PinKeyOn(kOther);
        const std::string whole = std::string(row.fit).substr(0, std::string(row.fit).find(" - "));
        EXPECT_EQ(ConsoleShows(), std::vector<std::string>{whole + ")"});
    }
}

// Where the system raises no events about windows (Windows 95, NT 4.0), a
// look at each pinned window every pass: a fit only where one moved, was
// minimised or came back; one that closed drops out for good.
TEST_F(PinsTest, TheLitPlaceFollowsEachPinnedWindowOnEveryPassWithoutEvents) {
    os.windowEventsFound = false;
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    PinKeyOn(kPlayer);
    EXPECT_EQ(ConsoleShows(),
              std::vector<std::string>{"Fit(0,0,1024,768 - 600,200,300,200 - 50,500,200,150)"});
    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_EQ(os.calls, (std::vector<std::string>{"Foreground", "IsMinimised(0x20)", "IsVisible",
                                                  "LookAt(0x30)", "LookAt(0x40)"}));
    struct Row {
        const char* what;
        void (*change)(FakePlatform&);
        std::vector<std::string> fits;
    };
    const Row rows[] = {
        {"nothing changed", [](FakePlatform&) {}, {}},
        {"one moved",
         [](FakePlatform& desk) {
             desk.windowAreas[kOther] = ScreenArea{610, 220, 300, 200};
         },
         {"Fit(0,0,1024,768 - 610,220,300,200 - 50,500,200,150)"}},
        {"one minimised",
         [](FakePlatform& desk) { desk.iconic[kOther] = true; },
         {"Fit(0,0,1024,768 - 50,500,200,150)"}},
        {"it came back",
         [](FakePlatform& desk) { desk.iconic[kOther] = false; },
         {"Fit(0,0,1024,768 - 610,220,300,200 - 50,500,200,150)"}},
        {"one closed",
         [](FakePlatform& desk) { desk.windowAreas.erase(kPlayer); },
         {"Fit(0,0,1024,768 - 610,220,300,200)"}},
        {"its handle in use again: no longer pinned",
         [](FakePlatform& desk) {
             desk.windowAreas[kPlayer] = ScreenArea{50, 500, 200, 150};
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(os);
        EXPECT_EQ(PassFits(), row.fits);
    }
}

// Where the system raises events about windows: the lit place follows each
// pinned window the moment one says it moved, was minimised, came back or
// closed, and a pass reads no pinned window.
TEST_F(PinsTest, TheLitPlaceFollowsEachPinnedWindowByItsEvents) {
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    PinKeyOn(kPlayer);
    EXPECT_TRUE(os.windowEvents);
    EXPECT_EQ(ConsoleShows(),
              std::vector<std::string>{"Fit(0,0,1024,768 - 600,200,300,200 - 50,500,200,150)"});
    os.calls.clear();
    loaded->TrackForeground();
    EXPECT_EQ(os.calls, (std::vector<std::string>{"Foreground", "IsMinimised(0x20)", "IsVisible"}));
    struct Row {
        const char* what;
        void (*change)(FakePlatform&);
        WindowHandle about;
        std::vector<std::string> fits;
    };
    const Row rows[] = {
        {"another window moved: nothing read", [](FakePlatform&) {}, Window(0x77), {}},
        {"one moved",
         [](FakePlatform& desk) {
             desk.windowAreas[kOther] = ScreenArea{610, 220, 300, 200};
         },
         kOther,
         {"Fit(0,0,1024,768 - 610,220,300,200 - 50,500,200,150)"}},
        {"one minimised",
         [](FakePlatform& desk) { desk.iconic[kOther] = true; },
         kOther,
         {"Fit(0,0,1024,768 - 50,500,200,150)"}},
        {"it came back",
         [](FakePlatform& desk) { desk.iconic[kOther] = false; },
         kOther,
         {"Fit(0,0,1024,768 - 610,220,300,200 - 50,500,200,150)"}},
        {"one closed",
         [](FakePlatform& desk) { desk.windowAreas.erase(kPlayer); },
         kPlayer,
         {"Fit(0,0,1024,768 - 610,220,300,200)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change(os);
        os.calls.clear();
        os.DeliverWindowChanged(row.about);
        EXPECT_EQ(os.CallsStartingWith({"Fit"}), row.fits);
        EXPECT_EQ(os.CountOf("LookAt"), row.fits.empty() ? 0u : 2u);
        // The frame ends with no other event: the frames stop.
        loaded->OnTimer(WindowTimerId::FollowFrame);
    }
    // One that goes, said while it is not yet gone: no longer pinned, at once.
    os.windowAreas[kPlayer] = ScreenArea{50, 500, 200, 150};
    PinKeyOn(kPlayer);
    os.calls.clear();
    os.DeliverWindowChanged(kPlayer, WindowChange::Goes);
    EXPECT_EQ(os.CallsStartingWith({"Fit"}),
              std::vector<std::string>{"Fit(0,0,1024,768 - 610,220,300,200)"});
    loaded->OnTimer(WindowTimerId::FollowFrame);
    // Unpinned, the last of them: no longer listened to.
    os.calls.clear();
    PinKeyOn(kOther);
    EXPECT_FALSE(os.windowEvents);
}

// Where no event comes (Wine raises none for a move by another program, nor
// for a window destroyed in another thread), each tick looks at every pinned
// window: a moved one's hole follows it, and a closed one's goes.
TEST_F(PinsTest, TheTickLooksAtEachPinnedWindowWhereNoEventCame) {
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    PinKeyOn(kPlayer);
    ASSERT_TRUE(os.windowEvents);
    ConsoleShows();
    os.windowAreas[kOther] = ScreenArea{610, 220, 300, 200};
    os.windowAreas.erase(kPlayer);
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    EXPECT_EQ(os.CallsStartingWith({"Fit"}),
              std::vector<std::string>{"Fit(0,0,1024,768 - 610,220,300,200)"});
    // Hidden, as a program that goes to the notification area hides its
    // window, or cloaked: what lies behind no longer shows through.
    os.hidden[kOther] = true;
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    EXPECT_EQ(os.CallsStartingWith({"Fit"}), std::vector<std::string>{"Fit(0,0,1024,768)"});
    os.hidden[kOther] = false;
    os.cloaked[kOther] = true;
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    EXPECT_TRUE(os.CallsStartingWith({"Fit"}).empty());
    // A tick with nothing changed looks, and fits nothing.
    os.cloaked[kOther] = false;
    loaded->OnTimer(WindowTimerId::Tick);
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    EXPECT_EQ(os.CountOf("LookAt"), 1u);
    EXPECT_TRUE(os.CallsStartingWith({"Fit"}).empty());
}

// The last pinned window closing while the backdrop is hidden: the events
// are no longer listened to.
TEST_F(PinsTest, TheLastPinGoneWhileHiddenEndsTheEvents) {
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    ConsoleShows();
    os.foreground = kPlayer;
    loaded->TrackForeground();
    ASSERT_FALSE(os.backdropVisible);
    ASSERT_TRUE(os.windowEvents);
    os.windowAreas.erase(kOther);
    os.DeliverWindowChanged(kOther, WindowChange::Goes);
    EXPECT_FALSE(os.windowEvents);
}

// A drag: many events within a frame are followed at once for the first,
// then once at the frame's end, and the frames stop after a quiet one.
TEST_F(PinsTest, ADragIsFollowedAtMostOnceAFrame) {
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    ConsoleShows();
    os.calls.clear();
    for (int step = 1; step <= 5; ++step) {
        os.windowAreas[kOther] = ScreenArea{600 + step, 200, 300, 200};
        os.DeliverWindowChanged(kOther);
    }
    EXPECT_EQ(
        os.CallsStartingWith({"Fit", "StartTimer(8", "StopTimer(8"}),
        (std::vector<std::string>{"Fit(0,0,1024,768 - 601,200,300,200)", "StartTimer(8,16)"}));
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::FollowFrame);
    EXPECT_EQ(os.CallsStartingWith({"Fit", "StopTimer(8"}),
              std::vector<std::string>{"Fit(0,0,1024,768 - 605,200,300,200)"});
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::FollowFrame);
    EXPECT_EQ(os.CallsStartingWith({"Fit", "StopTimer(8"}),
              std::vector<std::string>{"StopTimer(8)"});
    // Closed within the frame of its last move: its place is covered again
    // at once, not at the frame's end.
    os.windowAreas[kOther] = ScreenArea{610, 200, 300, 200};
    os.DeliverWindowChanged(kOther);
    os.windowAreas.erase(kOther);
    os.calls.clear();
    os.DeliverWindowChanged(kOther, WindowChange::Goes);
    EXPECT_EQ(os.CallsStartingWith({"Fit"}), std::vector<std::string>{"Fit(0,0,1024,768)"});
}

// Pinned while the backdrop is up (a window that leaves it as it is in
// front): cut out at once. Nothing is pinned that is no window of a
// program: none in front, the desktop, the backdrop itself.
TEST_F(PinsTest, OnlyAProgramsWindowIsPinned) {
    os.classNames[kPlayer] = "Shell_TrayWnd";  // leaves the backdrop as it is
    Load("/pin=ctrl+alt+p");
    ConsoleShows();
    os.calls.clear();
    os.foreground = kPlayer;
    PinKeyOn(kPlayer);
    EXPECT_EQ(os.CallsStartingWith({"Fit"}),
              std::vector<std::string>{"Fit(0,0,1024,768 - 50,500,200,150)"});
    PinKeyOn(kPlayer);
    // Were one of them pinned, it would be cut out where it lies.
    os.windowAreas[kBackdrop] = ScreenArea{0, 0, 1024, 768};
    os.windowAreas[Window(0x99)] = ScreenArea{0, 0, 1024, 768};
    os.desktops[Window(0x99)] = true;
    for (WindowHandle window : {kNoWindow, kBackdrop, Window(0x99)}) {
        SCOPED_TRACE(Hex(window));
        os.calls.clear();
        PinKeyOn(window);
        EXPECT_EQ(os.CountOf("Fit") + os.CountOf("LookAt"), 0u);
        ConsoleShows();
        EXPECT_EQ(os.CountOf("Fit") + os.CountOf("LookAt"), 0u);
    }
}

}  // namespace
}  // namespace velumbra
