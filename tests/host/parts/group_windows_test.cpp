// "/group": the other shown windows of the program of the window the
// backdrop lies behind are cut out of it, beside the pinned ones and
// within their number, and followed as they open, move and close.
#include "parts/group_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/key_set.h"
#include "rules/desk/pins.h"

namespace velumbra {
namespace {

// An editor in front (with "/class=*") and two more windows of its program,
// one of another program; the editor's palette is a tool window.
class GroupTest : public DeskTest {
protected:
    static constexpr WindowHandle kEditor = Window(0x50);
    static constexpr WindowHandle kPalette = Window(0x51);
    static constexpr WindowHandle kSecond = Window(0x52);
    static constexpr WindowHandle kStranger = Window(0x60);
    GroupTest() {
        for (WindowHandle window : {kEditor, kPalette, kSecond, kStranger})
            os.classNames[window] = "Editor";
        os.processes = {{kEditor, 7}, {kPalette, 7}, {kSecond, 7}, {kStranger, 8}};
        os.zOrder = {kEditor, kPalette, kStranger, kSecond};
        os.windowAreas[kEditor] = ScreenArea{100, 100, 500, 400};
        os.windowAreas[kPalette] = ScreenArea{620, 100, 100, 300};
        os.windowAreas[kSecond] = ScreenArea{0, 520, 300, 200};
        os.windowAreas[kStranger] = ScreenArea{700, 500, 200, 200};
    }
    void ShownBehindTheEditor(const char* line) {
        os.backdropVisible = false;
        Load(line);
        os.foreground = kEditor;
        loaded->TrackForeground();
        ASSERT_TRUE(os.backdropVisible);
    }
    // The fit a look at the lit windows makes, where one is made.
    std::vector<std::string> FitsAfter(WindowHandle changed,
                                       WindowChange change = WindowChange::Moved) {
        os.calls.clear();
        os.DeliverWindowChanged(changed, change);
        loaded->OnTimer(WindowTimerId::FollowFrame);  // the frame ends
        loaded->OnTimer(WindowTimerId::FollowFrame);
        return os.CallsStartingWith({"Fit"});
    }
};

TEST_F(GroupTest, TheProgramsOtherShownWindowsAreCutOut) {
    ShownBehindTheEditor("/class=* /group");
    EXPECT_EQ(os.CallsStartingWith({"Fit"}),
              std::vector<std::string>{"Fit(0,0,1024,768 - 620,100,100,300 - 0,520,300,200)"});
    // Without the switch, nothing is looked for.
    os.calls.clear();
    ShownBehindTheEditor("/class=*");
    EXPECT_EQ(os.CallsStartingWith({"Fit"}), std::vector<std::string>{"Fit(0,0,1024,768)"});
    EXPECT_EQ(os.CountOf("WindowsOfProcess"), 0u);
    EXPECT_EQ(os.CountOf("ProcessOf"), 0u);
}

// Minimised, hidden, gone, opened again: each followed at once by its
// event; another program's window reads nothing but whose it is.
TEST_F(GroupTest, FollowedAsTheyMoveMinimiseOpenAndClose) {
    ShownBehindTheEditor("/class=* /group");
    ASSERT_TRUE(os.windowEvents);

    os.windowAreas[kSecond] = ScreenArea{10, 530, 300, 200};
    EXPECT_EQ(FitsAfter(kSecond),
              std::vector<std::string>{"Fit(0,0,1024,768 - 620,100,100,300 - 10,530,300,200)"});
    os.iconic[kPalette] = true;
    EXPECT_EQ(FitsAfter(kPalette), std::vector<std::string>{"Fit(0,0,1024,768 - 10,530,300,200)"});
    os.windowAreas.erase(kSecond);
    os.processes.erase(kSecond);
    EXPECT_EQ(FitsAfter(kSecond, WindowChange::Goes),
              std::vector<std::string>{"Fit(0,0,1024,768)"});
    const WindowHandle opened = Window(0x53);
    os.processes[opened] = 7;
    os.zOrder.push_back(opened);
    os.windowAreas[opened] = ScreenArea{300, 600, 100, 100};
    EXPECT_EQ(FitsAfter(opened, WindowChange::Shown),
              std::vector<std::string>{"Fit(0,0,1024,768 - 300,600,100,100)"});

    os.windowAreas[kStranger] = ScreenArea{0, 0, 50, 50};
    EXPECT_TRUE(FitsAfter(kStranger).empty());
    EXPECT_EQ(os.CallsStartingWith({"WindowChanged", "ProcessOf", "WindowsOfProcess", "LookAt"}),
              std::vector<std::string>{"WindowChanged(0x60)"});
    EXPECT_TRUE(FitsAfter(kStranger, WindowChange::Shown).empty());
    EXPECT_EQ(os.CallsStartingWith({"WindowChanged", "ProcessOf", "WindowsOfProcess", "LookAt"}),
              (std::vector<std::string>{"WindowChanged(0x60,shown)", "ProcessOf(0x60)"}));
}

// Its windows of the desktop's classes are no window of the program to
// light, told apart by the class read whole, as the system writes it into
// the buffer given: a longer class that begins as one of theirs is lit.
TEST_F(GroupTest, TheDesktopsClassesAreToldByTheWholeName) {
    ShownBehindTheEditor("/class=* /group");
    struct Row {
        const char* className;
        bool lit;
    };
    const Row rows[] = {
        {"WorkerW", false},
        {"Progman", false},
        {"WorkerWindow", true},
        {"ProgmanHelperWindowClass", true},
    };
    int opened = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        const WindowHandle window = Window(0x80 + opened);
        const ScreenArea area{opened * 10, 700, 10, 10};
        os.classNames[window] = row.className;
        os.processes[window] = 7;
        os.zOrder.push_back(window);
        os.windowAreas[window] = area;
        const std::vector<std::string> fits = FitsAfter(window, WindowChange::Shown);
        const std::string hole = " - " + std::to_string(area.left) + ",700,10,10";
        EXPECT_EQ(!fits.empty() && fits.back().find(hole) != std::string::npos, row.lit);
        os.windowAreas.erase(window);
        os.processes.erase(window);
        FitsAfter(window, WindowChange::Goes);
        ++opened;
    }
}

// The program's list is read once, and anew only as one of its windows is
// shown: a window of it moving costs a look at each of them, however many
// other windows the desk holds. One cloaked, or pinned already, shows no
// hole of the group's.
TEST_F(GroupTest, TheProgramsListIsReadOnlyAsItsWindowsAreShown) {
    for (int i = 0; i < 500; ++i) {
        const WindowHandle crowd = Window(0x1000 + i);
        os.processes[crowd] = 9;
        os.zOrder.push_back(crowd);
        os.windowAreas[crowd] = ScreenArea{0, 0, 10, 10};
    }
    ShownBehindTheEditor("/class=* /group");
    EXPECT_EQ(os.CountOf("WindowsOfProcess"), 1u);
    for (int step = 1; step <= 3; ++step) {
        os.windowAreas[kSecond] = ScreenArea{step, 520, 300, 200};
        FitsAfter(kSecond);
    }
    EXPECT_EQ(os.CountOf("WindowsOfProcess"), 0u);
    EXPECT_EQ(os.CountOf("LookAt"), 2u);  // the last step's look at each of the two
    os.cloaked[kPalette] = true;
    EXPECT_EQ(FitsAfter(kPalette), std::vector<std::string>{"Fit(0,0,1024,768 - 3,520,300,200)"});
    os.cloaked[kPalette] = false;
    EXPECT_EQ(FitsAfter(kPalette),
              std::vector<std::string>{"Fit(0,0,1024,768 - 620,100,100,300 - 3,520,300,200)"});
}

// The pinned windows come first, and the program's fill the holes left.
TEST_F(GroupTest, PinsFirstThenTheProgramsWindowsWithinTheSameNumber) {
    ShownBehindTheEditor("/class=* /group /pin=ctrl+alt+p");
    for (int i = 0; i < kMostPins - 1; ++i) {
        const WindowHandle window = Window(0x70 + i);
        os.classNames[window] = "Pinned";
        os.windowAreas[window] = ScreenArea{i, 0, 10, 10};
        os.foreground = window;
        loaded->OnHotKey(kPinKeyId);
        os.keysDown['P'] = false;
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
        loaded->OnTimer(WindowTimerId::PinKeyRelease);
    }
    // Each pin's hole in the order pinned, then the one place left: the palette's.
    std::string expected = "Fit(0,0,1024,768";
    for (int i = 0; i < kMostPins - 1; ++i) expected += " - " + std::to_string(i) + ",0,10,10";
    expected += " - 620,100,100,300)";
    EXPECT_EQ(os.CallsStartingWith({"Fit"}).back(), expected);
}

}  // namespace
}  // namespace velumbra
