// "/opacity=" and "/fade=": the translucent backdrop set up before it ever
// shows, and the fades in and out driven by their own timer.
#include "parts/translucency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/fade.h"
#include "parts/key_set.h"
#include "platform/platform.h"

namespace velumbra {
namespace {

class DimAndFadeTest : public DeskTest {
protected:
    std::vector<std::string> Layering() const {
        return os.CallsStartingWith({"MakeLayered", "SetAlpha"});
    }
    // The alphas the fade set, one per step, until its timer stopped.
    std::vector<int> FadeSteps(unsigned stepMs) {
        std::vector<int> alphas;
        for (int step = 0; step < 500 && os.CountOf("StopTimer") == 0; ++step) {
            os.tickCount += stepMs;
            const std::size_t before = os.calls.size();
            loaded->OnTimer(WindowTimerId::FadeStep);
            if (os.calls.size() > before) alphas.push_back(os.backdropAlpha);
        }
        return alphas;
    }
    // Loaded with line while hidden, then a pass with the console in front:
    // its show.
    void ShownBehindConsole(const char* line) {
        os.backdropVisible = false;
        Load(line);
        os.foreground = kConsole;
        loaded->TrackForeground();
    }
    // Shown behind the console, its fade in run to the end.
    void ShownAndFadedIn(const char* line) {
        ShownBehindConsole(line);
        FadeSteps(16);
        os.calls.clear();
    }
    // Steps of stepMs until the fade out hides it: the alphas, and how long
    // it took.
    std::vector<int> FadeOutSteps(unsigned stepMs, unsigned& tookMs) {
        std::vector<int> alphas;
        const unsigned start = os.tickCount;
        for (int step = 0; step < 500 && os.backdropVisible; ++step) {
            os.tickCount += stepMs;
            loaded->OnTimer(WindowTimerId::FadeStep);
            alphas.push_back(os.backdropAlpha);
        }
        tookMs = os.tickCount - start;
        return alphas;
    }
};

TEST_F(DimAndFadeTest, WithoutTheSwitchesNothingIsLayered) {
    for (const char* line : {"", "/opacity=100", "/opacity=0", "/fade=0", "/fade=2001",
                             "/opacity=x /fade=-1", "/color=ff /opacity=60"}) {
        SCOPED_TRACE(line);
        Backdrop& backdrop = LoadKeepingCalls(line);
        os.foreground = kConsole;
        backdrop.TrackForeground();
        const bool translucent = std::string(line) == "/color=ff /opacity=60";
        EXPECT_EQ(Layering().empty(), !translucent);
        EXPECT_EQ(os.CountOf("StartTimer"), 0u);
        os.backdropVisible = false;
    }
}

// The style and the alpha come at the load, while the window is hidden, so
// that the first show is translucent already; a show is then as ever.
TEST_F(DimAndFadeTest, ATranslucentBackdropIsLayeredBeforeItFirstShows) {
    struct Row {
        const char* line;
        const char* layered;
    };
    const Row rows[] = {{"/opacity=60", "MakeLayered(click-through,153)"},
                        {"/OPACITY=050", "MakeLayered(click-through,128)"},
                        {"/opacity=1 /terminals", "MakeLayered(click-through,3)"},
                        {"/fade=150", "MakeLayered(opaque to clicks,255)"},
                        {"/opacity=80 /fade=150", "MakeLayered(click-through,204)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        LoadKeepingCalls(row.line);
        EXPECT_EQ(Layering(), std::vector<std::string>{row.layered});
        EXPECT_EQ(os.CountOf("ShowWithoutActivation"), 0u);
        EXPECT_FALSE(os.backdropVisible);
    }
    ShownBehindConsole("/opacity=60");
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1024,768"));
    EXPECT_TRUE(Layering().empty());
}

// Each show: transparent before it is visible, then steps on a timer of its
// own that rise to the target, never fall, end on it exactly, and stop.
TEST_F(DimAndFadeTest, EveryShowFadesInFromTransparentToTheTarget) {
    struct Row {
        const char* line;
        int target;
        unsigned stepMs;
    };
    const Row rows[] = {{"/fade=250", 255, 16},
                        {"/opacity=60 /fade=250", 153, 16},
                        {"/opacity=60 /fade=1", 153, 16},
                        {"/fade=2000", 255, 15},
                        {"/fade=100", 255, 33}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ShownBehindConsole(row.line);
        EXPECT_EQ(os.CallsStartingWith(
                      {"PlaceBehind", "Fit", "SetAlpha", "ShowWithoutActivation", "StartTimer"}),
                  (std::vector<std::string>{"PlaceBehind(0x20)", "Fit(0,0,1024,768)", "SetAlpha(0)",
                                            "ShowWithoutActivation", "StartTimer(2,16)"}));
        const std::vector<int> alphas = FadeSteps(row.stepMs);
        ASSERT_FALSE(alphas.empty());
        for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i - 1], alphas[i]);
        EXPECT_EQ(alphas.back(), row.target);
        // The timer stops at the step that reaches the target.
        EXPECT_EQ(std::count(alphas.begin(), alphas.end(), row.target), 1);
        EXPECT_EQ(os.CountOf("StopTimer(2)"), 1u);
        // Once it has ended, a step and a pass change nothing.
        os.calls.clear();
        loaded->OnTimer(WindowTimerId::FadeStep);
        loaded->TrackForeground();
        EXPECT_EQ(os.calls, ReadsAgain(kConsole));
    }
}

// A hide, by a pass or by the mouse rule, is at once and ends the fade; the
// next show fades in again from transparent.
TEST_F(DimAndFadeTest, AHideDuringAFadeEndsItAndTheNextShowStartsAgain) {
    for (bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "the mouse rule" : "another window in front");
        ShownBehindConsole("/opacity=60 /fade=250");
        loaded->OnTimer(WindowTimerId::FadeStep);
        os.calls.clear();
        if (byMouse) {
            os.foreground = kBackdrop;
            os.DeliverMouseMove();
        } else {
            os.foreground = kOther;
            loaded->TrackForeground();
        }
        EXPECT_EQ(os.CallsStartingWith({"StopTimer", "Hide", "SetAlpha"}),
                  (std::vector<std::string>{"StopTimer(2)", "Hide"}));
        os.calls.clear();
        loaded->OnTimer(WindowTimerId::FadeStep);
        EXPECT_TRUE(os.calls.empty());

        os.foreground = kConsole;
        loaded->TrackForeground();
        EXPECT_EQ(
            os.CallsStartingWith({"SetAlpha", "ShowWithoutActivation", "StartTimer"}),
            (std::vector<std::string>{"SetAlpha(0)", "ShowWithoutActivation", "StartTimer(2,16)"}));
        // Timed from this show: it rises in steps again.
        const std::vector<int> alphas = FadeSteps(16);
        ASSERT_GT(alphas.size(), 2u);
        EXPECT_LT(alphas.front(), 153 / 2);
        EXPECT_EQ(alphas.back(), 153);
    }
}

// "/fade=IN,OUT": a hide lets clicks through from its first moment and
// falls in steps to transparent over OUT ms, then hides; an opaque backdrop
// takes clicks again once hidden, as it did before.
TEST_F(DimAndFadeTest, AHideFadesOutLettingClicksThroughThenHides) {
    struct Row {
        const char* line;
        int full;
        unsigned outMs;
        std::vector<std::string> afterHide;
    };
    const Row rows[] = {
        {"/fade=100,300", 255, 300, {"MakeLayered(opaque to clicks,0)"}},
        {"/opacity=60 /fade=100,300", 153, 300, {}},
        {"/fade=1,2000", 255, 2000, {"MakeLayered(opaque to clicks,0)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ShownAndFadedIn(row.line);
        os.foreground = kOther;
        loaded->TrackForeground();
        EXPECT_EQ(
            os.CallsStartingWith({"MakeLayered", "StartTimer", "Hide"}),
            (std::vector<std::string>{"MakeLayered(click-through," + std::to_string(row.full) + ")",
                                      "StartTimer(2,16)"}));
        // Its first step taken at once, not a step's time later.
        EXPECT_LT(os.backdropAlpha, row.full);
        EXPECT_GT(os.backdropAlpha, 0);
        EXPECT_TRUE(os.backdropVisible);
        // Passes meanwhile leave it fading.
        os.calls.clear();
        loaded->TrackForeground();
        EXPECT_TRUE(Changes().empty());
        unsigned took = 0;
        const std::vector<int> alphas = FadeOutSteps(16, took);
        ASSERT_GT(alphas.size(), 2u);
        for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i - 1], alphas[i]);
        EXPECT_LT(alphas.front(), row.full);
        EXPECT_EQ(alphas.back(), 0);
        EXPECT_GE(took, row.outMs);
        EXPECT_LT(took, row.outMs + 16);
        std::vector<std::string> last = {"StopTimer(2)", "Hide"};
        last.insert(last.end(), row.afterHide.begin(), row.afterHide.end());
        EXPECT_EQ(os.CallsStartingWith({"StopTimer", "Hide", "MakeLayered"}), last);
    }
}

// A show in the middle of a fade out rises from where it stands, taking
// clicks again, with no hide first; a hide in the middle of a fade in falls
// from where that had come to.
TEST_F(DimAndFadeTest, AFadeThatTurnsBackGoesOnFromWhereItStands) {
    ShownAndFadedIn("/fade=100,300");
    os.foreground = kOther;
    loaded->TrackForeground();
    for (int step = 0; step < 5; ++step) {
        os.tickCount += 16;
        loaded->OnTimer(WindowTimerId::FadeStep);
    }
    const int fallenTo = os.backdropAlpha;
    ASSERT_GT(fallenTo, 0);
    ASSERT_LT(fallenTo, 255);
    os.calls.clear();
    os.foreground = kConsole;
    loaded->TrackForeground();
    EXPECT_EQ(
        os.CallsStartingWith({"Hide", "SetAlpha", "MakeLayered", "ShowWithoutActivation"}),
        std::vector<std::string>{"MakeLayered(opaque to clicks," + std::to_string(fallenTo) + ")"});
    os.calls.clear();
    std::vector<int> alphas = FadeSteps(16);
    ASSERT_FALSE(alphas.empty());
    EXPECT_GT(alphas.front(), fallenTo);
    EXPECT_EQ(alphas.back(), 255);

    // Part of the way in, out again from there.
    ShownBehindConsole("/fade=100,300");
    os.tickCount += 32;
    loaded->OnTimer(WindowTimerId::FadeStep);
    const int roseTo = os.backdropAlpha;
    ASSERT_GT(roseTo, 0);
    ASSERT_LT(roseTo, 255);
    os.calls.clear();
    os.foreground = kOther;
    loaded->TrackForeground();
    EXPECT_EQ(
        os.CallsStartingWith({"MakeLayered", "Hide"}),
        std::vector<std::string>{"MakeLayered(click-through," + std::to_string(roseTo) + ")"});
    unsigned took = 0;
    alphas = FadeOutSteps(16, took);
    ASSERT_FALSE(alphas.empty());
    EXPECT_LT(alphas.front(), roseTo);
    EXPECT_EQ(alphas.back(), 0);
}

// A fade out whose first step already reaches transparent (a fade in
// turned back at its start) hides at once: no transparent window is left
// shown.
TEST_F(DimAndFadeTest, AFadeOutWhoseFirstStepEndsItHidesAtOnce) {
    ShownBehindConsole("/fade=2000,300");
    os.tickCount += 16;
    loaded->OnTimer(WindowTimerId::FadeStep);
    ASSERT_GT(os.backdropAlpha, 0);
    ASSERT_LT(os.backdropAlpha, 12);  // below a first step of 300 ms
    os.calls.clear();
    os.foreground = kOther;
    loaded->TrackForeground();
    EXPECT_FALSE(os.backdropVisible);
    // The fade in's timer stopped, the fade out's started and stopped.
    EXPECT_EQ(
        os.CallsStartingWith({"StopTimer", "StartTimer", "Hide"}),
        (std::vector<std::string>{"StopTimer(2)", "StartTimer(2,16)", "StopTimer(2)", "Hide"}));
}

// The pause, and the backdrop made the active window, still hide at once.
TEST_F(DimAndFadeTest, APauseAndItsOwnActivationHideAtOnce) {
    for (bool byPause : {true, false}) {
        SCOPED_TRACE(byPause ? "the pause key" : "made the active window");
        ShownAndFadedIn("/fade=100,300 /hotkey=ctrl+alt+b");
        if (byPause) {
            loaded->OnHotKey(kPauseKeyId);
        } else {
            os.foreground = kBackdrop;
            loaded->TrackForeground();
        }
        EXPECT_EQ(os.CallsStartingWith({"MakeLayered", "StartTimer(2", "Hide"}),
                  std::vector<std::string>{"Hide"});
        EXPECT_FALSE(os.backdropVisible);
    }
}

// Windows 95, 98 and NT 4.0: no layered windows; the backdrop is opaque and
// does not fade, as without the switches.
TEST_F(DimAndFadeTest, WithoutLayeredWindowsItIsOpaqueAndDoesNotFade) {
    os.layeredWindows = false;
    LoadKeepingCalls("/opacity=60 /fade=250");
    EXPECT_EQ(Layering(), std::vector<std::string>{"MakeLayered(click-through,153) not found"});
    os.calls.clear();
    os.foreground = kConsole;
    loaded->TrackForeground();
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1024,768"));
    EXPECT_TRUE(Layering().empty());
    EXPECT_EQ(os.CountOf("StartTimer"), 0u);
}

}  // namespace
}  // namespace velumbra
