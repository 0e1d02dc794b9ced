// "/class=*": the backdrop follows the window in front, lies behind a
// dialog's owner, leaves the shell's windows alone, and makes no more calls
// than before when nothing changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class AnyWindowTest : public BackdropTest {
protected:
    static constexpr WindowHandle kEditor = Window(0x20);
    static constexpr WindowHandle kBrowser = Window(0x30);
    static constexpr WindowHandle kDialog = Window(0x40);       // owned by the editor
    static constexpr WindowHandle kInnerDialog = Window(0x41);  // owned by the dialog
    static constexpr WindowHandle kTray = Window(0x50);
    static constexpr WindowHandle kConsole = Window(0x80);
    AnyWindowTest() {
        os.classNames[kEditor] = "Notepad";
        os.classNames[kBrowser] = "Chrome_WidgetWin_1";
        os.classNames[kDialog] = "#32770";
        os.classNames[kInnerDialog] = "#32770";
        os.classNames[kTray] = "Shell_TrayWnd";
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.classNames[kBackdrop] = "VelumbraBackdrop";
        os.owners[kDialog] = kEditor;
        os.owners[kInnerDialog] = kDialog;
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
    }
    // Loads it and shows it behind the editor.
    void ShownBehindTheEditor(const char* line = "/class=*") {
        Load(line);
        os.foreground = kEditor;
        loaded->TrackForeground();
        ASSERT_TRUE(os.backdropVisible);
        os.calls.clear();
    }
    std::vector<std::string> PassAndChanges(WindowHandle foreground) {
        os.calls.clear();
        os.foreground = foreground;
        loaded->TrackForeground();
        return Changes();
    }
    static std::string Behind(WindowHandle window) { return "PlaceBehind(" + Hex(window) + ")"; }
};

TEST_F(AnyWindowTest, FollowsEachWindowInFrontInZOrderOnly) {
    Load("/class=*");
    EXPECT_EQ(PassAndChanges(kEditor), ShowsBehind(kEditor, "0,0,1024,768"));
    EXPECT_EQ(PassAndChanges(kBrowser), std::vector<std::string>{Behind(kBrowser)});
    // Consoles count like any window.
    EXPECT_EQ(PassAndChanges(kConsole), std::vector<std::string>{Behind(kConsole)});
    EXPECT_EQ(PassAndChanges(kEditor), std::vector<std::string>{Behind(kEditor)});
}

TEST_F(AnyWindowTest, APassThatFindsItBehindTheSameWindowReadsOnlyWhatCanChange) {
    ShownBehindTheEditor();
    loaded->TrackForeground();
    EXPECT_EQ(os.calls, ReadsAgain(kEditor));
}

// The shell's windows, tool windows and cloaked ones leave it shown where
// it was, also through further passes, and behind the same window after.
TEST_F(AnyWindowTest, LeavesItAsItIsWhileAShellWindowIsInFront) {
    constexpr WindowHandle kTool = Window(0x60);
    constexpr WindowHandle kCloaked = Window(0x61);
    os.classNames[kTool] = "Palette";
    os.toolWindows[kTool] = true;
    os.classNames[kCloaked] = "ApplicationFrameWindow";
    os.cloaked[kCloaked] = true;
    ShownBehindTheEditor();
    for (WindowHandle front : {kTray, kTool, kCloaked}) {
        SCOPED_TRACE(Hex(front));
        EXPECT_TRUE(PassAndChanges(front).empty());
        EXPECT_TRUE(PassAndChanges(front).empty());
        EXPECT_TRUE(os.backdropVisible);
    }
    EXPECT_TRUE(PassAndChanges(kEditor).empty());
    EXPECT_EQ(os.calls.size(), 4u);
    // And hidden, it stays hidden.
    PassAndChanges(kNoWindow);
    EXPECT_TRUE(PassAndChanges(kTray).empty());
    EXPECT_FALSE(os.backdropVisible);
}

// The window it lies behind, minimised while it stays in front: the pass
// that finds the same window there hides it, and the next changes nothing.
TEST_F(AnyWindowTest, TheWindowItLiesBehindMinimisedInFrontHidesIt) {
    ShownBehindTheEditor();
    os.iconic[kEditor] = true;
    EXPECT_EQ(PassAndChanges(kEditor), std::vector<std::string>{"Hide"});
    EXPECT_TRUE(PassAndChanges(kEditor).empty());
    os.iconic[kEditor] = false;
    EXPECT_EQ(PassAndChanges(kEditor), ShowsBehind(kEditor, "0,0,1024,768"));
}

TEST_F(AnyWindowTest, HidesForTheDesktopForNoWindowAndForItself) {
    constexpr WindowHandle kWorkerW = Window(0x70);
    os.classNames[kWorkerW] = "WorkerW";
    os.classNames[Window(0x71)] = "Progman";
    struct Row {
        const char* what;
        WindowHandle front;
        bool minimised;
    };
    const Row rows[] = {{"Progman", Window(0x71), false},
                        {"WorkerW", kWorkerW, false},
                        {"the shell's window", Window(0x11), false},
                        {"the desktop window", Window(0x10), false},
                        {"no window", kNoWindow, false},
                        {"the backdrop itself", kBackdrop, false},
                        {"a minimised window", kBrowser, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShownBehindTheEditor();
        os.iconic[kBrowser] = row.minimised;
        EXPECT_EQ(PassAndChanges(row.front), std::vector<std::string>{"Hide"});
        EXPECT_TRUE(PassAndChanges(row.front).empty());
        os.iconic[kBrowser] = false;
    }
}

// A dialog and the window it belongs to stay lit together: the backdrop lies
// behind the root owner, where that counts, and else behind the dialog.
TEST_F(AnyWindowTest, LiesBehindTheRootOwnerOfTheWindowInFront) {
    struct Row {
        const char* what;
        WindowHandle front;
        bool ownerMinimised;
        const char* ownerClass;
        WindowHandle behind;
    };
    const Row rows[] = {
        {"a dialog of the editor", kDialog, false, "Notepad", kEditor},
        {"a dialog of a dialog of the editor", kInnerDialog, false, "Notepad", kEditor},
        {"the editor minimised", kDialog, true, "Notepad", kDialog},
        {"an owner of the shell's", kDialog, false, "Shell_TrayWnd", kDialog},
        {"an owner that is the desktop", kDialog, false, "Progman", kDialog},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.backdropVisible = false;
        os.iconic[kEditor] = row.ownerMinimised;
        os.classNames[kEditor] = row.ownerClass;
        Load("/class=*");
        EXPECT_EQ(PassAndChanges(row.front), ShowsBehind(row.behind, "0,0,1024,768"));
        EXPECT_EQ(os.CountOf("RootOwner(" + Hex(row.front) + ")"), 1u);
        // Still there at the next pass.
        EXPECT_TRUE(PassAndChanges(row.front).empty());
    }
}

// Where GetAncestor is missing, the owners are followed one by one.
TEST_F(AnyWindowTest, FollowsTheOwnersWhereGetAncestorIsMissing) {
    os.getAncestorFound = false;
    Load("/class=*");
    EXPECT_EQ(PassAndChanges(kInnerDialog)[0], Behind(kEditor));
    EXPECT_EQ(os.CallsStartingWith({"RootOwner", "Owner("}),
              (std::vector<std::string>{"RootOwner(0x41) not found", "Owner(0x41)", "Owner(0x40)",
                                        "Owner(0x20)"}));
}

// Without dwmapi.dll (before Vista) nothing is cloaked.
TEST_F(AnyWindowTest, NothingIsCloakedWithoutDwmapi) {
    os.cloaked[kBrowser] = true;
    os.dwmapiFound = false;
    ShownBehindTheEditor();
    EXPECT_EQ(PassAndChanges(kBrowser), std::vector<std::string>{Behind(kBrowser)});
}

// The move behind another window is a refit only where the console's
// monitor is covered: there, on another monitor, it takes that monitor.
TEST_F(AnyWindowTest, RefitsOnlyWhereTheMonitorModeAsks) {
    os.monitors = {ScreenArea{0, 0, 1024, 768}, ScreenArea{1024, 0, 800, 600}};
    os.windowAreas[kEditor] = ScreenArea{100, 100, 400, 300};
    os.windowAreas[kBrowser] = ScreenArea{1200, 100, 400, 300};
    ShownBehindTheEditor("/class=* /monitor=console");
    EXPECT_EQ(PassAndChanges(kBrowser),
              (std::vector<std::string>{Behind(kBrowser), "Fit(1024,0,800,600)"}));
    os.backdropVisible = false;
    ShownBehindTheEditor("/class=* /monitor=all");
    EXPECT_EQ(PassAndChanges(kBrowser), std::vector<std::string>{Behind(kBrowser)});
}

// Without "*" only the classes count, and a shown backdrop is not placed
// again for another window that counts.
TEST_F(AnyWindowTest, WithoutAStarOnlyItsClassesCount) {
    ShownBehindTheEditor("/class=Notepad,Chrome_WidgetWin_1");
    EXPECT_TRUE(PassAndChanges(kBrowser).empty());
    EXPECT_EQ(os.CountOf("RootOwner"), 0u);
    EXPECT_EQ(PassAndChanges(kDialog), std::vector<std::string>{"Hide"});
    os.backdropVisible = false;
    ShownBehindTheEditor("/class=Notepad,*");
    EXPECT_EQ(PassAndChanges(kBrowser), std::vector<std::string>{Behind(kBrowser)});
}

}  // namespace
}  // namespace velumbra
