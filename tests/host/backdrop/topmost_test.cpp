// The backdrop is never topmost: behind a topmost window in front it goes to
// the top of the ordinary windows, and where it was made topmost all the
// same, the next pass puts it back among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class TopmostTest : public DeskTest {
protected:
    static constexpr WindowHandle kPinnedConsole = Window(0x21);  // "always on top"
    static constexpr WindowHandle kEditor = kOther;
    static constexpr WindowHandle kPinnedPlayer = Window(0x31);  // picture in picture
    TopmostTest() {
        os.classNames[kPinnedConsole] = "ConsoleWindowClass";
        os.classNames[kPinnedPlayer] = "Player";
        os.topmost[kPinnedConsole] = true;
        os.topmost[kPinnedPlayer] = true;
    }
    std::vector<std::string> PassAndPlacements(WindowHandle foreground) {
        os.calls.clear();
        os.foreground = foreground;
        loaded->TrackForeground();
        return os.CallsStartingWith({"IsTopmost", "PlaceBehind", "PlaceAtTop"});
    }
};

TEST_F(TopmostTest, BehindATopmostWindowItGoesToTheTopOfTheOrdinaryWindows) {
    struct Row {
        const char* line;
        WindowHandle front;
        std::vector<std::string> placements;
    };
    const Row rows[] = {
        {"", kPinnedConsole, {"IsTopmost(0x21)", "PlaceAtTopOfOrdinaryWindows"}},
        {"", kConsole, {"IsTopmost(0x20)", "PlaceBehind(0x20)"}},
        {"/class=*", kPinnedPlayer, {"IsTopmost(0x31)", "PlaceAtTopOfOrdinaryWindows"}},
        {"/class=*", kEditor, {"IsTopmost(0x30)", "PlaceBehind(0x30)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " " + Hex(row.front));
        os.backdropVisible = false;
        Load(row.line);
        EXPECT_EQ(PassAndPlacements(row.front), row.placements);
        // Placed, and shown after, as ever.
        EXPECT_EQ(os.calls.back(), "ShowWithoutActivation");
        // A pass that changes nothing reads nothing more.
        os.calls.clear();
        loaded->TrackForeground();
        EXPECT_EQ(os.calls, ReadsAgain(row.front));
    }
}

// "/class=*": from a topmost window to an ordinary one and back, each time
// where it belongs.
TEST_F(TopmostTest, FollowingEveryWindowItIsPlacedAnewForEach) {
    Load("/class=*");
    PassAndPlacements(kEditor);
    EXPECT_EQ(PassAndPlacements(kPinnedPlayer),
              (std::vector<std::string>{"IsTopmost(0x31)", "PlaceAtTopOfOrdinaryWindows"}));
    EXPECT_EQ(PassAndPlacements(kEditor),
              (std::vector<std::string>{"IsTopmost(0x30)", "PlaceBehind(0x30)"}));
}

// Made topmost by something else: a request, and the next pass places it
// again, behind the window it lies behind, or among the ordinary windows
// while hidden; once only.
TEST_F(TopmostTest, MadeTopmostAllTheSameTheNextPassPutsItBack) {
    struct Row {
        const char* what;
        WindowHandle shownBehind;  // 0: hidden
        std::vector<std::string> placements;
    };
    const Row rows[] = {
        {"shown behind a console", kConsole, {"IsTopmost(0x20)", "PlaceBehind(0x20)"}},
        {"shown behind a pinned console",
         kPinnedConsole,
         {"IsTopmost(0x21)", "PlaceAtTopOfOrdinaryWindows"}},
        {"hidden", kNoWindow, {"PlaceAtTopOfOrdinaryWindows"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.backdropVisible = false;
        Load("");
        if (row.shownBehind != kNoWindow) PassAndPlacements(row.shownBehind);
        os.calls.clear();
        loaded->OnPlacedTopmost();
        EXPECT_EQ(os.calls, std::vector<std::string>{"RequestTracking"});
        EXPECT_EQ(PassAndPlacements(row.shownBehind != kNoWindow ? row.shownBehind : kEditor),
                  row.placements);
        EXPECT_TRUE(
            PassAndPlacements(row.shownBehind != kNoWindow ? row.shownBehind : kEditor).empty());
    }
}

// Placed anew for the window in front now: a second console came to the
// front since the show (not placed again by default), or, under "/class=*",
// a tool window that leaves the backdrop behind the window it lay behind.
TEST_F(TopmostTest, PutBackBehindTheWindowInFrontNowOrTheOneItLayBehind) {
    constexpr WindowHandle kPalette = Window(0x40);
    os.classNames[kPalette] = "Palette";
    os.toolWindows[kPalette] = true;
    struct Row {
        const char* line;
        WindowHandle first, now;
        std::vector<std::string> placements;
    };
    const Row rows[] = {
        {"", kPinnedConsole, kConsole, {"IsTopmost(0x20)", "PlaceBehind(0x20)"}},
        {"/class=*", kEditor, kPalette, {"IsTopmost(0x30)", "PlaceBehind(0x30)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        Load(row.line);
        PassAndPlacements(row.first);
        EXPECT_TRUE(PassAndPlacements(row.now).empty());
        loaded->OnPlacedTopmost();
        EXPECT_EQ(PassAndPlacements(row.now), row.placements);
        EXPECT_TRUE(os.backdropVisible);
    }
}

// Paused, it is put back all the same.
TEST_F(TopmostTest, PausedItIsPutBackToo) {
    Load("/hotkey=ctrl+alt+b");
    loaded->OnHotKey(1);
    loaded->OnPlacedTopmost();
    EXPECT_EQ(PassAndPlacements(kConsole), std::vector<std::string>{"PlaceAtTopOfOrdinaryWindows"});
}

}  // namespace
}  // namespace velumbra
