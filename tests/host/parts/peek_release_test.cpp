// "/peek=": while the key is held the backdrop is gone, and at its release
// it is back at once where it belongs, press after press. Not a pause. The
// release comes as raw input (Windows XP on), looks at the key a safety net;
// before XP the looks alone see it.
#include "parts/peek_release.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/key_set.h"

namespace velumbra {
namespace {

class PeekTest : public DeskTest {
protected:
    // Before Windows XP, unless a test says otherwise: the looks see the
    // release.
    PeekTest() { os.rawInputFound = false; }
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
    // Back at once, as it stood, though it fades in: no fade begins.
    EXPECT_EQ(os.backdropAlpha, 255);
    EXPECT_EQ(os.CountOf("StartTimer(2"), 0u);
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

// Held press after press, each through several looks and repeats: hidden
// from each press to its release, however long, and back at each release,
// by the looks alone or by raw input; where raw input says nothing (a window
// of a higher integrity level in front), the looks let it go all the same.
TEST_F(PeekTest, HeldPressAfterPress) {
    for (const bool rawInput : {false, true}) {
        SCOPED_TRACE(rawInput ? "raw input" : "the looks alone");
        os.rawInputFound = rawInput;
        ShownBehindTheConsole("/peek=ctrl+alt+space");
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(press);
            os.calls.clear();
            PressAndHold();
            ASSERT_FALSE(os.backdropVisible);
            EXPECT_EQ(os.watchingKeys, rawInput);
            // Watched before the hide: a release that follows it is seen.
            if (rawInput) {
                EXPECT_EQ(os.CallsStartingWith({"WatchKeyReleases", "Hide"}),
                          (std::vector<std::string>{"WatchKeyReleases(on)", "Hide"}));
            }
            for (int look = 0; look < 12; ++look) {
                LookForRelease();
                loaded->OnHotKey(KeyIdOf(KeyUse::Peek));  // the key's repeat
            }
            EXPECT_FALSE(os.backdropVisible);
            if (rawInput) {
                // Another key let go, and the peek key's release and press
                // at once, as X repeats a held key: still hidden.
                os.DeliverKeyUp('A');
                os.keysDown[kSpace] = true;
                os.DeliverKeyUp(kSpace);
                EXPECT_FALSE(os.backdropVisible);
                os.keysDown[kSpace] = false;
                os.DeliverKeyUp(kSpace);
            } else {
                os.keysDown[kSpace] = false;
                for (int look = 0; look < 4; ++look) LookForRelease();
            }
            EXPECT_TRUE(os.backdropVisible);
            EXPECT_FALSE(os.watchingKeys);
        }
    }
    // Raw input that never comes: the looks, a second of them up, end it.
    os.rawInputFound = true;
    ShownBehindTheConsole("/peek=ctrl+alt+space");
    PressAndHold();
    os.keysDown[kSpace] = false;
    for (int look = 0; look < 9; ++look) LookForRelease();
    EXPECT_FALSE(os.backdropVisible);
    LookForRelease();
    EXPECT_TRUE(os.backdropVisible);
    EXPECT_FALSE(os.watchingKeys);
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
