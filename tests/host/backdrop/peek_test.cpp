// "/peek=": while the key is held the backdrop is gone, and at its release
// it is back at once where it belongs. Not a pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/guarded_key.h"

namespace velumbra {
namespace {

class PeekTest : public DeskTest {
protected:
    static constexpr unsigned kSpace = 0x20;
    void PressAndHold() {
        os.keysDown[kSpace] = true;
        loaded->OnHotKey(KeyIdOf(KeyUse::Peek));
    }
    // The release timer's looks, 10 ms apart: the key counts as let go at
    // the fourth in a row that sees it up.
    void LookForRelease() { loaded->OnTimer(ReleaseTimerOf(KeyUse::Peek)); }
    void LetGo() {
        os.keysDown[kSpace] = false;
        for (int look = 0; look < 4; ++look) LookForRelease();
    }
};

// Hidden at once at the press, even with a fade out; passes, ticks and
// notifications while it is held leave it hidden; let go, one pass shows it
// behind the window in front now.
TEST_F(PeekTest, HiddenWhileHeldAndBackAtTheRelease) {
    ShownBehindTheConsole("/peek=ctrl+alt+space /fade=100,300");
    PressAndHold();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
    EXPECT_FALSE(os.backdropVisible);
    // Its release is looked for as often as a timer runs: back soon after.
    EXPECT_EQ(os.CountOf("StartTimer(7,10)"), 1u);

    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    os.DeliverShellNotification(4, kConsole);
    loaded->OnTrackingRequest();
    LookForRelease();
    LookForRelease();
    EXPECT_TRUE(Changes().empty());
    EXPECT_FALSE(os.backdropVisible);

    os.calls.clear();
    os.keysDown[kSpace] = false;
    for (int look = 0; look < 3; ++look) LookForRelease();
    EXPECT_TRUE(Changes().empty());  // three looks up: not let go yet
    LookForRelease();
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1024,768"));
    EXPECT_FALSE(loaded->Paused());
}

// Let go while another window is in front: it stays hidden, as that window
// would have it.
TEST_F(PeekTest, BackOnlyWhereTheWindowInFrontNowCounts) {
    ShownBehindTheConsole("/peek=ctrl+alt+space");
    PressAndHold();
    os.foreground = kOther;
    LetGo();
    EXPECT_FALSE(os.backdropVisible);
    os.foreground = kConsole;
    loaded->TrackForeground();
    EXPECT_TRUE(os.backdropVisible);
}

// A peek while paused does nothing, and its release shows nothing; the
// pause key pressed during a peek keeps it paused after the release.
TEST_F(PeekTest, DoesNothingWhilePausedAndLeavesAPauseAsItIs) {
    ShownBehindTheConsole("/peek=ctrl+alt+space /hotkey=ctrl+alt+b");
    loaded->OnHotKey(KeyIdOf(KeyUse::Pause));
    os.calls.clear();
    PressAndHold();
    LetGo();
    EXPECT_TRUE(Changes().empty());
    EXPECT_TRUE(loaded->Paused());

    ShownBehindTheConsole("/peek=ctrl+alt+space /hotkey=ctrl+alt+b");
    PressAndHold();
    os.keysDown['B'] = false;
    loaded->OnHotKey(KeyIdOf(KeyUse::Pause));
    LetGo();
    EXPECT_TRUE(loaded->Paused());
    EXPECT_FALSE(os.backdropVisible);
}

// "/set" that takes the peek key away while it is held ends the peek.
TEST_F(PeekTest, APeekKeySetAwayEndsThePeek) {
    ShownBehindTheConsole("/peek=ctrl+alt+space");
    PressAndHold();
    ASSERT_FALSE(os.backdropVisible);
    os.DeliverCommand("/set /peek=none");
    EXPECT_TRUE(os.backdropVisible);
}

}  // namespace
}  // namespace velumbra
