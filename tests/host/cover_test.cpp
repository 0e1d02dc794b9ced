// What the backdrop covers in each "/monitor=" mode, following the console
// to another monitor, and the fit after a display change.
#include "backdrop/cover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "platform/constants.h"
#include "shellhook/shell_hook.h"

namespace velumbra {
namespace {

std::string Describe(const ScreenArea& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + " " +
           std::to_string(area.width) + "x" + std::to_string(area.height);
}

TEST(AreaToCover, TakesTheModesAreaOrFallsBackToThePrimaryScreen) {
    const ScreenArea none;
    const ScreenArea virtualScreen = ScreenArea{-800, 0, 2624, 1080};
    const ScreenArea second = ScreenArea{1920, 0, 800, 600};
    struct Row {
        const char* what;
        MonitorMode mode;
        ScreenArea virtualScreen;
        bool monitorKnown;
        ScreenArea monitor;
        bool needsPrimary;
        ScreenArea expected;
    };
    const ScreenArea primary = ScreenArea{0, 0, 1920, 1080};
    const Row rows[] = {
        {"primary", MonitorMode::Primary, virtualScreen, true, second, true, primary},
        {"all", MonitorMode::All, virtualScreen, false, none, false, virtualScreen},
        {"all, the system answers 0", MonitorMode::All, none, false, none, true, primary},
        {"all, width 0", MonitorMode::All, ScreenArea{0, 0, 0, 1080}, false, none, true, primary},
        {"all, height 0", MonitorMode::All, ScreenArea{0, 0, 2624, 0}, false, none, true, primary},
        {"console on the second monitor", MonitorMode::Console, none, true, second, false, second},
        {"console, no monitor functions", MonitorMode::Console, none, false, none, true, primary},
        {"console, an empty monitor", MonitorMode::Console, none, true, none, true, primary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CoverReading reading;
        reading.virtualScreen = row.virtualScreen;
        reading.consoleMonitorKnown = row.monitorKnown;
        reading.consoleMonitor = row.monitor;
        EXPECT_EQ(NeedsPrimarySize(row.mode, reading), row.needsPrimary);
        reading.screenWidth = 1920;
        reading.screenHeight = 1080;
        EXPECT_EQ(Describe(AreaToCover(row.mode, reading)), Describe(row.expected));
    }
}

// Two monitors: the primary (0,0) 1024 x 768, and (1024,0) 800 x 600.
class MonitorsTest : public ::testing::Test {
protected:
    static constexpr WindowHandle kConsole = 0x20;
    static constexpr MonitorHandle kPrimary = 0x501;
    static constexpr MonitorHandle kSecond = 0x502;
    MonitorsTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.foreground = kConsole;
        os.monitorAreas[kPrimary] = ScreenArea{0, 0, 1024, 768};
        os.monitorAreas[kSecond] = ScreenArea{1024, 0, 800, 600};
        os.monitorOf[kConsole] = kSecond;
        os.systemMetrics[kSmXVirtualScreen] = 0;
        os.systemMetrics[kSmYVirtualScreen] = 0;
        os.systemMetrics[kSmCxVirtualScreen] = 1824;
        os.systemMetrics[kSmCyVirtualScreen] = 768;
    }
    void TearDown() override { RemoveShellHook(); }
    void Load(const char* line) {
        os.commandLine = line;
        frmMain.Load(ReadOptions(MakeText(os.CommandLine())));
        os.calls.clear();
    }
    std::vector<std::string> Changes() const {
        return os.CallsStartingWith({"SetWindowPos", "Move", "ShowWindow", "Visible="});
    }
    FakePlatform os;
};

TEST_F(MonitorsTest, ShowsOnTheAreaOfItsMode) {
    struct Row {
        const char* line;
        bool monitorFunctions;
        const char* move;
    };
    const Row rows[] = {
        {"", true, "Move(0,0,1024,768)"},
        {"/monitor=console", true, "Move(1024,0,800,600)"},
        {"/Monitor=Console", true, "Move(1024,0,800,600)"},
        {"/monitor=console", false, "Move(0,0,1024,768)"},
        {"/monitor=all", true, "Move(0,0,1824,768)"},
        {"/monitor=second", true, "Move(0,0,1024,768)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + (row.monitorFunctions ? "" : ", version 4"));
        os.formVisible = false;
        os.monitorFunctions = row.monitorFunctions;
        Load(row.line);
        frmMain.DoIt();
        EXPECT_EQ(Changes(), (std::vector<std::string>{"SetWindowPos(0x100,0x20,0,0,0,0,0x13)",
                                                       row.move, "ShowWindow(0x100,4)"}));
    }
}

// The default reads only the primary screen's size, as it always did.
TEST_F(MonitorsTest, DefaultReadsNoMonitorOrVirtualScreen) {
    Load("");
    frmMain.DoIt();
    EXPECT_EQ(os.CountOf("MonitorFromWindow"), 0u);
    EXPECT_EQ(os.CountOf("GetSystemMetrics"), 0u);
    EXPECT_EQ(os.CallsStartingWith({"ScreenWidth", "ScreenHeight", "Move"}),
              (std::vector<std::string>{"ScreenWidth", "ScreenHeight", "Move(0,0,1024,768)"}));
}

TEST_F(MonitorsTest, AllFallsBackToThePrimaryScreenWhereTheSystemAnswersZero) {
    os.systemMetrics[kSmCxVirtualScreen] = 0;
    os.systemMetrics[kSmCyVirtualScreen] = 0;
    Load("/monitor=all");
    frmMain.DoIt();
    EXPECT_EQ(os.CallsStartingWith({"GetSystemMetrics", "ScreenWidth", "ScreenHeight", "Move"}),
              (std::vector<std::string>{"GetSystemMetrics(76)", "GetSystemMetrics(77)",
                                        "GetSystemMetrics(78)", "GetSystemMetrics(79)",
                                        "ScreenWidth", "ScreenHeight", "Move(0,0,1024,768)"}));
}

// With "/monitor=console" a shown backdrop follows the console to another
// monitor, with a move alone; a pass that finds it where it is makes five
// reads and changes nothing.
TEST_F(MonitorsTest, ConsoleModeFollowsTheConsoleToAnotherMonitor) {
    Load("/monitor=console");
    frmMain.DoIt();
    os.calls.clear();

    frmMain.DoIt();
    EXPECT_EQ(os.calls,
              (std::vector<std::string>{"GetForegroundWindow", "GetClassNameA(0x20,260)",
                                        "IsIconic(0x20)", "Visible", "MonitorFromWindow(0x20,2)"}));

    os.monitorOf[kConsole] = kPrimary;
    os.calls.clear();
    frmMain.DoIt();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Move(0,0,1024,768)"});

    os.calls.clear();
    frmMain.DoIt();
    EXPECT_TRUE(Changes().empty());

    // Another console, on the second monitor: followed too.
    os.classNames[0x21] = "ConsoleWindowClass";
    os.monitorOf[0x21] = kSecond;
    os.foreground = 0x21;
    os.calls.clear();
    frmMain.DoIt();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Move(1024,0,800,600)"});
}

TEST_F(MonitorsTest, OtherModesNeverPlaceAShownBackdropAgain) {
    for (const char* line : {"", "/monitor=all", "/monitor=other"}) {
        SCOPED_TRACE(line);
        os.formVisible = false;
        os.monitorOf[kConsole] = kSecond;
        Load(line);
        frmMain.DoIt();
        os.monitorOf[kConsole] = kPrimary;
        os.calls.clear();
        frmMain.DoIt();
        EXPECT_EQ(os.calls.size(), 4u);
        EXPECT_TRUE(Changes().empty());
    }
}

// Without monitor functions the console's monitor is never known: the
// primary screen is covered and there is nothing to follow.
TEST_F(MonitorsTest, ConsoleModeWithoutMonitorFunctionsStaysOnThePrimaryScreen) {
    os.monitorFunctions = false;
    Load("/monitor=console");
    frmMain.DoIt();
    os.monitorOf[kConsole] = kPrimary;
    os.calls.clear();
    frmMain.DoIt();
    EXPECT_TRUE(Changes().empty());
}

TEST_F(MonitorsTest, ADisplayChangeRefitsAShownBackdropOnly) {
    struct Row {
        const char* line;
        const char* move;
    };
    const Row rows[] = {{"", "Move(0,0,1280,1024)"},
                        {"/monitor=all", "Move(0,0,2080,1024)"},
                        {"/monitor=console", "Move(1280,0,800,600)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        os.screenWidth = 1024;
        os.formVisible = false;
        os.monitorAreas[kSecond] = ScreenArea{1024, 0, 800, 600};
        os.systemMetrics[kSmCxVirtualScreen] = 1824;
        Load(row.line);
        // Hidden: nothing but the look at its visibility.
        frmMain.OnDisplayChange();
        EXPECT_EQ(os.calls, std::vector<std::string>{"Visible"});

        frmMain.DoIt();
        os.screenWidth = 1280;
        os.screenHeight = 1024;
        os.monitorAreas[kSecond] = ScreenArea{1280, 0, 800, 600};
        os.systemMetrics[kSmCxVirtualScreen] = 2080;
        os.systemMetrics[kSmCyVirtualScreen] = 1024;
        os.calls.clear();
        frmMain.OnDisplayChange();
        // Fitted where it lies: no new place in z-order, no show.
        EXPECT_EQ(Changes(), std::vector<std::string>{row.move});
        os.systemMetrics[kSmCyVirtualScreen] = 768;
        os.screenHeight = 768;
    }
}

}  // namespace
}  // namespace velumbra
