// The backdrop that becomes the active window (the window in front closed, a
// click on it, another program) hides at once, by a pass asked for right
// after the activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class ActivationTest : public DeskTest {
protected:
    ActivationTest() {
        os.classNames[kBackdrop] = "VelumbraBackdrop";
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
        os.windowAreas[kBackdrop] = os.primaryScreen;
    }
};

TEST_F(ActivationTest, ActivatedItAsksForAPassThatHidesIt) {
    // Filling its monitor, it is no full-screen window that would fade it
    // out.
    for (const char* line : {"", "/class=*", "/terminals /opacity=60",
                             "/fullscreen=hide /fade=100,300", "/class=* /fullscreen=hide"}) {
        SCOPED_TRACE(line);
        os.backdropVisible = false;
        Load(line);
        os.foreground = kConsole;
        loaded->TrackForeground();
        ASSERT_TRUE(os.backdropVisible);
        os.tickCount += 1000;  // any fade in run to its end
        loaded->OnTimer(WindowTimerId::FadeStep);
        // The console closed: the system activates the window behind it.
        os.foreground = kBackdrop;
        os.calls.clear();
        loaded->OnActivated();
        EXPECT_EQ(os.calls, std::vector<std::string>{"RequestTracking"});
        os.calls.clear();
        loaded->OnTrackingRequest();
        EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
    }
}

// The shell reports the backdrop's activation too; its creation asks for
// nothing.
TEST_F(ActivationTest, TheShellsReportOfItsActivationAsksForThePassToo) {
    Load("");
    os.calls.clear();
    os.DeliverShellNotification(4, kBackdrop);
    os.DeliverShellNotification(1, kBackdrop);
    EXPECT_EQ(os.CountOf("RequestTracking"), 1u);
}

}  // namespace
}  // namespace velumbra
