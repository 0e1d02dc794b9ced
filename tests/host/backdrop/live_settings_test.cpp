// A running backdrop changed by a later start's command: each setting taken
// in the same window, what the line does not name kept, a shown backdrop
// placed again without a hide, a line with a problem refused whole, and the
// pause from scripts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "base/protocol.h"
#include "rules/keys/hot_key.h"

namespace velumbra {
namespace {

class LiveSettingsTest : public DeskTest {
protected:
    // The answer as its status, or -1 where it is none of the protocol's;
    // its problems in problems.
    int Status(long answer) {
        int status = -1;
        problems = 0;
        return ReadCommandAnswer(answer, status, problems) ? status : -1;
    }
    int Send(const std::string& line) {
        os.calls.clear();
        return Status(os.DeliverCommand(line));
    }
    unsigned problems = 0;
};

TEST_F(LiveSettingsTest, TakesEachSettingInTheSameWindow) {
    struct Row {
        const char* start;
        const char* command;
        std::vector<std::string> calls;  // of those below, in order
    };
    const Row rows[] = {
        {"", "/set /color=402010", {"SetColour(0x402010)"}},
        {"/color=ff", "/set /color=402010", {"SetColour(0x402010)"}},
        {"/color=ff", "/set /default", {"SetColour(0x0)"}},
        {"", "/set /opacity=60", {"MakeLayered(click-through,153)"}},
        {"/opacity=60", "/set /opacity=80", {"MakeLayered(click-through,204)"}},
        {"/opacity=60", "/set /default", {"MakeOpaque"}},
        {"/fade=100", "/set /opacity=50", {"MakeLayered(click-through,128)"}},
        {"/opacity=50", "/set /fade=100 /default", {"MakeLayered(opaque to clicks,255)"}},
        {"", "/set /hotkey=ctrl+alt+b", {"RegisterHotKey(0x100,1,0x4003,0x42)"}},
        {"/hotkey=ctrl+alt+b",
         "/set /hotkey=ctrl+alt+c",
         {"UnregisterHotKey(0x100,1)", "RegisterHotKey(0x100,1,0x4003,0x43)"}},
        {"/hotkey=ctrl+alt+b", "/set /default", {"UnregisterHotKey(0x100,1)"}},
        {"", "/set /tray", {"ShowTrayIcon(2000,Velumbra)"}},
        {"/tray", "/set /default", {"RemoveTrayIcon"}},
        // Nothing named that differs: nothing done but the placing again.
        {"/opacity=60 /color=ff", "/set /opacity=60 /color=ff", {}},
        {"/color=ff", "/set", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.start) + " then " + row.command);
        Load(row.start);
        EXPECT_EQ(Send(row.command), kExitOk);
        EXPECT_EQ(os.CallsStartingWith({"SetColour", "MakeLayered", "MakeOpaque", "RegisterHotKey",
                                        "UnregisterHotKey", "ShowTrayIcon", "RemoveTrayIcon"}),
                  row.calls);
    }
}

// Switches the line does not name keep their value; "/default" puts every
// other back first.
TEST_F(LiveSettingsTest, KeepsWhatTheLineDoesNotName) {
    os.classNames[Window(0x40)] = "mintty";
    Load("/opacity=60 /class=Notepad /color=ff");
    EXPECT_EQ(Send("/set /terminals"), kExitOk);
    EXPECT_TRUE(os.CallsStartingWith({"SetColour", "MakeLayered", "MakeOpaque"}).empty());
    for (const WindowHandle counts : {Window(0x40), kOther}) {
        os.foreground = counts;
        loaded->TrackForeground();
        EXPECT_TRUE(os.backdropVisible) << Hex(counts);
    }
    EXPECT_EQ(Send("/set /default /terminals"), kExitOk);
    EXPECT_EQ(os.CallsStartingWith({"SetColour", "MakeOpaque"}),
              (std::vector<std::string>{"SetColour(0x0)", "MakeOpaque"}));
    os.foreground = kOther;  // no "/class=Notepad" any more
    loaded->TrackForeground();
    EXPECT_FALSE(os.backdropVisible);
}

// Shown, it is fitted and placed again as the new settings say, never hidden
// first; where the window in front no longer counts, hidden; hidden, it
// shows where one now counts.
TEST_F(LiveSettingsTest, PlacesItAgainWithoutAFlash) {
    os.monitors = {ScreenArea{0, 0, 1024, 768}, ScreenArea{1024, 0, 800, 600}};
    os.windowAreas[kConsole] = ScreenArea{1200, 100, 400, 300};
    ShownBehindTheConsole("");
    EXPECT_EQ(Send("/set /monitor=console"), kExitOk);
    EXPECT_EQ(Changes(), (std::vector<std::string>{"PlaceBehind(0x20)", "Fit(1024,0,800,600)"}));
    EXPECT_EQ(Send("/set /exclude=ConsoleWindowClass"), kExitOk);
    EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
    os.foreground = kOther;
    loaded->TrackForeground();
    EXPECT_EQ(Send("/set /default /class=notepad"), kExitOk);
    EXPECT_EQ(Changes(), ShowsBehind(kOther, "0,0,1024,768"));
}

// Never trusted: a line a start would name a problem of, or data that is no
// line of the protocol, changes nothing, and is answered 3.
TEST_F(LiveSettingsTest, RefusesALineWithAProblemWhole) {
    ShownBehindTheConsole("/color=ff");
    for (const char* line :
         {"/set /opacity=abc /color=00ff00", "/set /opacty=60", "/set /color=ff00 /x",
          "/set /hotkey=ctrl+q+x", "/pause /monitor=bogus", "/set /opacity=50 /opacity=70",
          // No command: nothing asked for, so nothing taken.
          "/opacity=20", "", "/close", "/r"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Send(line), kExitLineRefused);
        EXPECT_EQ(problems, kLineRefused);
        EXPECT_TRUE(os.CallsStartingWith({"SetColour", "MakeLayered", "RegisterHotKey", "Hide",
                                          "Fit", "PlaceBehind"})
                        .empty());
    }
    const char unterminated[] = {'/', 'p', 'a', 'u', 's', 'e'};
    SentData sent;
    sent.tag = kCommandTag;
    sent.bytes = unterminated;
    sent.size = sizeof unterminated;
    os.calls.clear();
    EXPECT_EQ(Status(loaded->OnCommand(sent)), kExitLineRefused);
    EXPECT_TRUE(os.calls.empty());
    EXPECT_TRUE(os.backdropVisible);
}

// A key another program holds: the old one kept, nothing else changed.
TEST_F(LiveSettingsTest, KeepsTheOldKeyAndEverythingElseWhereTheNewOneIsTaken) {
    Load("/hotkey=ctrl+alt+b");
    os.keysTaken[0x43] = true;
    EXPECT_EQ(Send("/set /hotkey=ctrl+alt+c /opacity=50"), kExitLineRefused);
    EXPECT_EQ(problems, KeyTakenProblem(KeyUse::Pause));
    EXPECT_EQ(os.CallsStartingWith({"RegisterHotKey", "UnregisterHotKey", "MakeLayered"}),
              (std::vector<std::string>{
                  "UnregisterHotKey(0x100,1)", "RegisterHotKey(0x100,1,0x4003,0x43)",
                  "RegisterHotKey(0x100,1,0x3,0x43)", "RegisterHotKey(0x100,1,0x4003,0x42)"}));
    os.calls.clear();
    loaded->OnClose();
    EXPECT_EQ(os.CountOf("UnregisterHotKey(0x100,1)"), 1u);
}

// A list "/set" names replaces the one it had: its old names count no
// more, for "/class=", "/exclude=" and "/keep=" alike.
TEST_F(LiveSettingsTest, AListSetLiveReplacesTheOldOne) {
    const WindowHandle a = Window(0x40), b = Window(0x41);
    os.classNames[a] = "AWindow";
    os.classNames[b] = "BWindow";
    struct Row {
        const char* start;
        const char* command;
        bool shownForA, shownForB;  // after the command, each in front from a shown backdrop
    };
    const Row rows[] = {
        {"/class=AWindow", "/set /class=BWindow", false, true},
        {"/class=AWindow,BWindow /exclude=AWindow", "/set /exclude=BWindow", true, false},
        {"/keep=AWindow", "/set /keep=BWindow", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.start) + " then " + row.command);
        Load(row.start);
        ASSERT_EQ(Send(row.command), kExitOk);
        for (const auto& front : {std::make_pair(a, row.shownForA), {b, row.shownForB}}) {
            SCOPED_TRACE(os.classNames[front.first]);
            os.foreground = kConsole;
            loaded->TrackForeground();
            ASSERT_TRUE(os.backdropVisible);
            os.foreground = front.first;
            loaded->TrackForeground();
            EXPECT_EQ(os.backdropVisible, front.second);
        }
    }
}

// A key another program holds refuses the whole line: the old pause key
// still pauses, and the keys changed before it were given back for other
// programs, whichever key switch it is.
TEST_F(LiveSettingsTest, KeepsTheOldPauseKeyWhereAnotherOfTheLinesKeysIsTaken) {
    const struct {
        const char* line;
        unsigned problem;
    } rows[] = {{"/set /hotkey=ctrl+alt+n /pin=ctrl+alt+t", KeyTakenProblem(KeyUse::Pin)},
                {"/set /hotkey=ctrl+alt+n /pin=ctrl+alt+p /darker=ctrl+alt+t",
                 KeyTakenProblem(KeyUse::Darker)},
                {"/set /hotkey=ctrl+alt+n /lighter=ctrl+alt+t", KeyTakenProblem(KeyUse::Lighter)},
                {"/set /peek=ctrl+alt+t /hotkey=ctrl+alt+n /darker=ctrl+alt+d",
                 KeyTakenProblem(KeyUse::Peek)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        os.keysHeld.clear();
        ShownBehindTheConsole("/hotkey=ctrl+alt+b");
        os.keysTaken['T'] = true;
        EXPECT_EQ(Send(row.line), kExitLineRefused);
        EXPECT_EQ(problems, row.problem);
        EXPECT_EQ(
            os.keysHeld,
            (std::map<unsigned, std::pair<unsigned, unsigned>>{{1, {kModControl | kModAlt, 'B'}}}));
        loaded->OnHotKey(1);
        EXPECT_TRUE(loaded->Paused());
    }
}

// Two of its own keys changing places: every key that changes is given back
// before any is taken, and where one is refused, all are as they were.
TEST_F(LiveSettingsTest, ItsOwnKeysMayChangePlaces) {
    using Held = std::map<unsigned, std::pair<unsigned, unsigned>>;
    const unsigned kCtrlAlt = kModControl | kModAlt;
    os.keysHeld.clear();
    ShownBehindTheConsole("/hotkey=ctrl+alt+b /pin=ctrl+alt+y");
    EXPECT_EQ(Send("/set /hotkey=ctrl+alt+y /pin=ctrl+alt+b"), kExitOk);
    EXPECT_EQ(os.keysHeld, (Held{{1, {kCtrlAlt, 'Y'}}, {2, {kCtrlAlt, 'B'}}}));
    // A third that another program holds: the two stay where they were.
    os.keysTaken['T'] = true;
    EXPECT_EQ(Send("/set /hotkey=ctrl+alt+b /pin=ctrl+alt+y /peek=ctrl+alt+t"), kExitLineRefused);
    EXPECT_EQ(problems, KeyTakenProblem(KeyUse::Peek));
    EXPECT_EQ(os.keysHeld, (Held{{1, {kCtrlAlt, 'Y'}}, {2, {kCtrlAlt, 'B'}}}));
}

// A key another program held at the start is none of its own: set later for
// another use, it is tried, and the answer says who holds it.
TEST_F(LiveSettingsTest, AKeyAnotherProgramHeldAtTheStartIsNoneOfItsOwn) {
    os.keysHeld.clear();
    os.keysTaken['B'] = true;
    ShownBehindTheConsole("/hotkey=ctrl+alt+b /peek=ctrl+alt+b");
    ASSERT_TRUE(loaded->KeyTaken(KeyUse::Pause));
    EXPECT_EQ(Send("/set /pin=ctrl+alt+b"), kExitLineRefused);
    EXPECT_EQ(problems, KeyTakenProblem(KeyUse::Pin));
    os.keysTaken['B'] = false;
    EXPECT_EQ(Send("/set /pin=ctrl+alt+b"), kExitOk);
    EXPECT_EQ(os.keysHeld.size(), 1u);
}

// "/set /tray" while paused: the icon's tip says so from the first.
TEST_F(LiveSettingsTest, AnIconSetWhilePausedSaysPaused) {
    ShownBehindTheConsole("");
    ASSERT_EQ(Send("/pause"), kExitOk);
    EXPECT_EQ(Send("/set /tray"), kExitOk);
    EXPECT_EQ(os.trayTip, "Velumbra - paused");
}

// "/pause", "/resume" and "/toggle" do what the pause key does; paused, it
// stays hidden through ticks, requests and notifications.
TEST_F(LiveSettingsTest, PausesResumesAndTogglesForScripts) {
    ShownBehindTheConsole("");
    EXPECT_EQ(Send("/pause"), kExitOk);
    EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    loaded->OnTrackingRequest();
    os.DeliverShellNotification(4, kConsole);
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(Send("/pause"), kExitOk);
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(Send("/resume"), kExitOk);
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1024,768"));
    EXPECT_EQ(Send("/toggle"), kExitOk);
    EXPECT_FALSE(os.backdropVisible);
    EXPECT_EQ(Send("/toggle"), kExitOk);
    EXPECT_TRUE(os.backdropVisible);
    EXPECT_TRUE(loaded->Paused() == false);
}

}  // namespace
}  // namespace velumbra
