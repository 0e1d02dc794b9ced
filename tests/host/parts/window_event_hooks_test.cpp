// The events about windows come from the programs whose windows are
// followed, and from no other: each pinned window's, the one the backdrop
// lies behind where it covers by its monitor or lights its program, and the
// one in front with "/fullscreen=hide"; listened to anew only where these
// change.
#include "parts/window_event_hooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/key_set.h"

namespace velumbra {
namespace {

class WindowEventHooksTest : public DeskTest {
protected:
    static constexpr WindowHandle kPlayer = Window(0x40);
    WindowEventHooksTest() {
        os.classNames[kPlayer] = "Player";
        os.processes[kConsole] = 0x1000;
        os.processes[kOther] = 0x2000;
        os.processes[kPlayer] = 0x3000;
        for (WindowHandle window : {kConsole, kOther, kPlayer})
            os.windowAreas[window] = ScreenArea{100, 100, 300, 200};
    }
    std::vector<std::string> Followed() const { return os.CallsStartingWith({"FollowWindowsOf"}); }
    void PinKeyOn(WindowHandle window) {
        os.foreground = window;
        loaded->OnHotKey(kPinKeyId);
        os.keysDown['P'] = false;
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
    }
};

TEST_F(WindowEventHooksTest, OnlyTheProgramsOfTheWindowsFollowed) {
    struct Row {
        const char* line;
        std::vector<std::string> followed;  // once the console is in front
    };
    const Row rows[] = {
        {"", {}},
        {"/opacity=60 /fade=200 /class=*", {}},
        {"/monitor=console", {"FollowWindowsOf(0x1000)"}},
        {"/monitor=others", {"FollowWindowsOf(0x1000)"}},
        {"/group", {"FollowWindowsOf(0x1000)"}},
        {"/fullscreen=hide", {"FollowWindowsOf(0x1000)"}},
        {"/monitor=all", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        Load(row.line);
        os.foreground = kConsole;
        loaded->TrackForeground();
        loaded->OnTimer(WindowTimerId::Tick);
        EXPECT_EQ(Followed(), row.followed);
    }
}

// Pinned windows: each one's program, once; the one it lies behind beside
// them; none after the last pin goes, where nothing else is followed.
TEST_F(WindowEventHooksTest, EachPinsProgramAndNoneOnceTheLastGoes) {
    Load("/pin=ctrl+alt+p");
    PinKeyOn(kOther);
    PinKeyOn(kPlayer);
    EXPECT_EQ(Followed(), (std::vector<std::string>{"FollowWindowsOf(0x2000)",
                                                    "FollowWindowsOf(0x2000,0x3000)"}));
    os.calls.clear();
    PinKeyOn(kOther);
    PinKeyOn(kPlayer);
    EXPECT_EQ(Followed(),
              (std::vector<std::string>{"FollowWindowsOf(0x3000)", "FollowWindowsOf()"}));

    Load("/pin=ctrl+alt+p /monitor=console");
    os.foreground = kConsole;
    loaded->TrackForeground();
    PinKeyOn(kPlayer);
    os.processes[kOther] = 0x3000;  // the same program as the player
    PinKeyOn(kOther);
    EXPECT_EQ(Followed(), (std::vector<std::string>{"FollowWindowsOf(0x1000)",
                                                    "FollowWindowsOf(0x3000,0x1000)"}));
}

// "/fullscreen=hide": the program in front, as it changes; passes that find
// the same one listen to nothing anew. Without the events, nothing is asked
// twice.
TEST_F(WindowEventHooksTest, TheProgramInFrontAsItChanges) {
    Load("/fullscreen=hide");
    for (WindowHandle front : {kConsole, kConsole, kOther, kOther, kConsole}) {
        os.foreground = front;
        loaded->TrackForeground();
    }
    EXPECT_EQ(Followed(),
              (std::vector<std::string>{"FollowWindowsOf(0x1000)", "FollowWindowsOf(0x2000)",
                                        "FollowWindowsOf(0x1000)"}));
    os.windowEventsFound = false;
    Load("/fullscreen=hide");
    for (WindowHandle front : {kConsole, kOther, kConsole}) {
        os.foreground = front;
        loaded->TrackForeground();
    }
    EXPECT_EQ(Followed(), std::vector<std::string>{"FollowWindowsOf(0x1000) not found"});
}

}  // namespace
}  // namespace velumbra
