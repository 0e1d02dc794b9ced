// "/opacity=" and "/fade=": the translucent backdrop set up before it ever
// shows, and the fade in driven by its own timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backdrop/fade_in.h"
#include "backdrop_fixture.h"
#include "platform/platform.h"

namespace velumbra {
namespace {

class DimAndFadeTest : public BackdropTest {
protected:
    static constexpr WindowHandle kConsole = 0x20;
    static constexpr WindowHandle kOther = 0x30;
    DimAndFadeTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.classNames[kOther] = "Notepad";
        os.systemMetrics[0] = 1024;
        os.systemMetrics[1] = 768;
    }
    std::vector<std::string> Layering() const {
        return os.CallsStartingWith({"MakeBackdropLayered", "SetBackdropAlpha"});
    }
    // The alphas the fade set, one per step, until its timer stopped.
    std::vector<int> FadeSteps(unsigned stepMs) {
        std::vector<int> alphas;
        for (int step = 0; step < 500 && os.CountOf("KillTimer") == 0; ++step) {
            os.tickCount += stepMs;
            const std::size_t before = os.calls.size();
            loaded->OnTimer(FadeIn::kTimer);
            if (os.calls.size() > before) alphas.push_back(os.backdropAlpha);
        }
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
        EXPECT_EQ(os.CountOf("SetTimer"), 0u);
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
    const Row rows[] = {{"/opacity=60", "MakeBackdropLayered(click-through,153)"},
                        {"/OPACITY=050", "MakeBackdropLayered(click-through,128)"},
                        {"/opacity=1 /terminals", "MakeBackdropLayered(click-through,3)"},
                        {"/fade=150", "MakeBackdropLayered(opaque to clicks,255)"},
                        {"/opacity=80 /fade=150", "MakeBackdropLayered(click-through,204)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.backdropVisible = false;
        LoadKeepingCalls(row.line);
        EXPECT_EQ(Layering(), std::vector<std::string>{row.layered});
        EXPECT_EQ(os.CountOf("ShowWindow"), 0u);
        EXPECT_FALSE(os.backdropVisible);
    }
    os.backdropVisible = false;
    Load("/opacity=60");
    os.foreground = kConsole;
    loaded->TrackForeground();
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{"SetWindowPos(0x100,0x20,0,0,0,0,0x13)",
                                        "MoveBackdrop(0,0,1024,768)", "ShowWindow(0x100,4)"}));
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
        os.backdropVisible = false;
        Load(row.line);
        os.foreground = kConsole;
        loaded->TrackForeground();
        EXPECT_EQ(os.CallsStartingWith({"SetWindowPos", "MoveBackdrop", "SetBackdropAlpha",
                                        "ShowWindow", "SetTimer"}),
                  (std::vector<std::string>{"SetWindowPos(0x100,0x20,0,0,0,0,0x13)",
                                            "MoveBackdrop(0,0,1024,768)", "SetBackdropAlpha(0)",
                                            "ShowWindow(0x100,4)", "SetTimer(0x100,2,16)"}));
        const std::vector<int> alphas = FadeSteps(row.stepMs);
        ASSERT_FALSE(alphas.empty());
        for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LE(alphas[i - 1], alphas[i]);
        EXPECT_EQ(alphas.back(), row.target);
        // The timer stops at the step that reaches the target.
        EXPECT_EQ(std::count(alphas.begin(), alphas.end(), row.target), 1);
        EXPECT_EQ(os.CountOf("KillTimer(0x100,2)"), 1u);
        // Once it has ended, a step and a pass change nothing.
        os.calls.clear();
        loaded->OnTimer(FadeIn::kTimer);
        loaded->TrackForeground();
        EXPECT_EQ(os.calls,
                  (std::vector<std::string>{"GetForegroundWindow", "GetClassNameA(0x20,260)",
                                            "IsIconic(0x20)", "IsBackdropVisible"}));
    }
}

// A hide, by a pass or by the mouse rule, is at once and ends the fade; the
// next show fades in again from transparent.
TEST_F(DimAndFadeTest, AHideDuringAFadeEndsItAndTheNextShowStartsAgain) {
    for (bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "the mouse rule" : "another window in front");
        os.backdropVisible = false;
        Load("/opacity=60 /fade=250");
        os.foreground = kConsole;
        loaded->TrackForeground();
        loaded->OnTimer(FadeIn::kTimer);
        os.calls.clear();
        if (byMouse) {
            os.foreground = 0x100;
            os.windowProcedure(0x100, 0x0200, 0, 0);
        } else {
            os.foreground = kOther;
            loaded->TrackForeground();
        }
        EXPECT_EQ(os.CallsStartingWith({"KillTimer", "HideBackdrop", "SetBackdropAlpha"}),
                  (std::vector<std::string>{"KillTimer(0x100,2)", "HideBackdrop"}));
        os.calls.clear();
        loaded->OnTimer(FadeIn::kTimer);
        EXPECT_TRUE(os.calls.empty());

        os.foreground = kConsole;
        loaded->TrackForeground();
        EXPECT_EQ(os.CallsStartingWith({"SetBackdropAlpha", "ShowWindow", "SetTimer"}),
                  (std::vector<std::string>{"SetBackdropAlpha(0)", "ShowWindow(0x100,4)",
                                            "SetTimer(0x100,2,16)"}));
        const std::vector<int> alphas = FadeSteps(16);
        ASSERT_FALSE(alphas.empty());
        EXPECT_EQ(alphas.back(), 153);
    }
}

// Windows 95, 98 and NT 4.0: no layered windows; the backdrop is opaque and
// does not fade, as without the switches.
TEST_F(DimAndFadeTest, WithoutLayeredWindowsItIsOpaqueAndDoesNotFade) {
    os.layeredWindows = false;
    LoadKeepingCalls("/opacity=60 /fade=250");
    EXPECT_EQ(Layering(),
              std::vector<std::string>{"MakeBackdropLayered(click-through,153) not found"});
    os.calls.clear();
    os.foreground = kConsole;
    loaded->TrackForeground();
    EXPECT_EQ(Changes(),
              (std::vector<std::string>{"SetWindowPos(0x100,0x20,0,0,0,0,0x13)",
                                        "MoveBackdrop(0,0,1024,768)", "ShowWindow(0x100,4)"}));
    EXPECT_TRUE(Layering().empty());
    EXPECT_EQ(os.CountOf("SetTimer"), 0u);
}

}  // namespace
}  // namespace velumbra
