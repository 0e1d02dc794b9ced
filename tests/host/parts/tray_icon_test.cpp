// "/tray": the icon in the notification area, its tip, a click, its menu,
// the taskbar made anew, and the icon gone at the close.
#include "parts/tray_icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class TrayTest : public DeskTest {};

TEST_F(TrayTest, ShowsTheIconInTheRecordTheShellKnowsWithItsTip) {
    for (const std::int32_t major : {4, 5, 10}) {
        SCOPED_TRACE(major);
        os.majorVersion = major;
        LoadKeepingCalls("/tray");
        EXPECT_EQ(os.CallsStartingWith({"ShowTrayIcon"}),
                  std::vector<std::string>{std::string("ShowTrayIcon(") +
                                           (major < 5 ? "first" : "2000") + ",Velumbra)"});
        EXPECT_TRUE(os.trayShown);
    }
    LoadKeepingCalls("");
    EXPECT_EQ(os.CountOf("ShowTrayIcon"), 0u);
}

// A click pauses or resumes, its tip says so, and the console is given the
// activation back.
TEST_F(TrayTest, AClickPausesOrResumesAndGivesTheConsoleTheActivationBack) {
    ShownBehindTheConsole("/tray");
    os.foreground = Window(0x50);  // the taskbar, active after the click
    os.DeliverTrayClick();
    EXPECT_EQ(os.CallsStartingWith({"SetTrayTip", "Hide", "GiveActivationTo"}),
              (std::vector<std::string>{"SetTrayTip(Velumbra - paused)", "Hide",
                                        "GiveActivationTo(0x20)"}));
    os.calls.clear();
    os.DeliverTrayClick();
    EXPECT_EQ(os.CallsStartingWith({"SetTrayTip", "ShowWithoutActivation", "GiveActivationTo"}),
              (std::vector<std::string>{"SetTrayTip(Velumbra)", "ShowWithoutActivation",
                                        "GiveActivationTo(0x20)"}));
}

// While the menu is open the window is the active one, and the backdrop is
// left as it is; then the choice, the activation back, and a pass.
TEST_F(TrayTest, TheMenuPausesResumesOrClosesAndLeavesItAsItIsWhileOpen) {
    ShownBehindTheConsole("/tray /hotkey=ctrl+alt+b");
    os.menuChoice = TrayCommand::None;
    os.DeliverTrayMenu();
    EXPECT_EQ(os.CallsStartingWith({"ShowTrayMenu", "Hide", "GiveActivationTo", "RequestTracking"}),
              (std::vector<std::string>{"ShowTrayMenu(Pause\tCtrl+Alt+B)", "GiveActivationTo(0x20)",
                                        "RequestTracking"}));
    os.calls.clear();
    os.menuChoice = TrayCommand::PauseOrResume;
    os.DeliverTrayMenu();
    EXPECT_FALSE(os.backdropVisible);
    EXPECT_EQ(os.trayTip, "Velumbra - paused");
    os.calls.clear();
    os.DeliverTrayMenu();
    EXPECT_EQ(os.CountOf("ShowTrayMenu(Resume\tCtrl+Alt+B)"), 1u);
    EXPECT_TRUE(os.backdropVisible);
    os.calls.clear();
    os.menuChoice = TrayCommand::Close;
    os.DeliverTrayMenu();
    EXPECT_EQ(os.CallsStartingWith({"RequestClose", "GiveActivationTo"}),
              std::vector<std::string>{"RequestClose"});
}

// Any program can send the icon's messages to the window: without an icon
// shown they do nothing, a click or the menu's alike.
TEST_F(TrayTest, TakesTheIconsMessagesOnlyWhileItIsShown) {
    for (const char* line : {"", "/hotkey=ctrl+alt+b"}) {
        SCOPED_TRACE(line);
        ShownBehindTheConsole(line);
        os.menuChoice = TrayCommand::PauseOrResume;
        os.SendTrayClick();
        os.SendTrayMenu();
        EXPECT_EQ(os.CallsStartingWith({"ShowTrayMenu", "Hide", "SetTrayTip", "GiveActivationTo"}),
                  std::vector<std::string>{});
        EXPECT_FALSE(loaded->Paused());
        EXPECT_TRUE(os.backdropVisible);
    }
}

// A menu open when another window comes to the front (one no user opened,
// or one left open) is closed at the next pass, or was closed by the system
// (a click elsewhere) before one came; the pass asked for then follows that
// window, and the activation stays where it went.
TEST_F(TrayTest, TheMenuClosesWhenAnotherWindowComesToTheFront) {
    const struct {
        bool tickWhileOpen;
        std::vector<std::string> calls;
    } rows[] = {
        {true, {"ShowTrayMenu(Pause)", "TrayMenuLeft", "CloseTrayMenu", "RequestTracking"}},
        {false, {"ShowTrayMenu(Pause)", "TrayMenuLeft", "RequestTracking"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tickWhileOpen ? "closed at a pass" : "closed by the system");
        ShownBehindTheConsole("/tray");
        os.menuChoice = TrayCommand::PauseOrResume;
        os.frontWhileMenuOpen = kOther;
        os.tickWhileMenuOpen = row.tickWhileOpen;
        os.DeliverTrayMenu();
        EXPECT_EQ(os.CallsStartingWith({"ShowTrayMenu", "TrayMenuLeft", "CloseTrayMenu",
                                        "GiveActivationTo", "RequestTracking"}),
                  row.calls);
        EXPECT_FALSE(loaded->Paused());
        loaded->OnTrackingRequest();
        EXPECT_FALSE(os.backdropVisible);
        EXPECT_EQ(os.foreground, kOther);
    }
}

// Explorer made anew forgets every icon: shown again, the old one taken
// away first should it be there still; at the close, gone.
TEST_F(TrayTest, ComesBackWithTheTaskbarAndGoesAtTheClose) {
    Load("/tray");
    os.DeliverTaskbarCreated();
    EXPECT_EQ(os.CallsStartingWith({"RemoveTrayIcon", "ShowTrayIcon"}),
              (std::vector<std::string>{"RemoveTrayIcon", "ShowTrayIcon(2000,Velumbra)"}));
    EXPECT_TRUE(os.trayShown);
    os.calls.clear();
    os.DeliverClose();
    EXPECT_EQ(os.CountOf("RemoveTrayIcon"), 1u);
    EXPECT_FALSE(os.trayShown);
    // An icon the shell did not take is nothing to remove, nor to show again.
    os.trayTaken = false;
    Load("/tray");
    os.DeliverTaskbarCreated();
    os.DeliverClose();
    EXPECT_EQ(os.CountOf("RemoveTrayIcon") + os.CountOf("ShowTrayIcon"), 0u);
}

}  // namespace
}  // namespace velumbra
