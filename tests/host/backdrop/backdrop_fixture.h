// A backdrop driven through the recording platform, as a test drives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backdrop/backdrop.h"
#include "fake_platform.h"
#include "rules/line/options.h"

namespace velumbra {

class BackdropTest : public ::testing::Test {
protected:
    static constexpr WindowHandle kBackdrop = Window(0x100);

    // A backdrop of its own, loaded with this command line, as each start
    // has; calls holds what the load did, and nothing before it.
    Backdrop& LoadKeepingCalls(const char* line) {
        loaded.reset();
        os.calls.clear();
        os.commandLine = line;
        loaded.reset(new Backdrop(os.platform()));
        EXPECT_TRUE(loaded->Load(ReadOptions(MakeText(os.CommandLine())).settings));
        return *loaded;
    }
    // The same, with the calls the load made forgotten.
    Backdrop& Load(const char* line) {
        Backdrop& backdrop = LoadKeepingCalls(line);
        os.calls.clear();
        return backdrop;
    }
    // Calls that change the backdrop's window.
    std::vector<std::string> Changes() const {
        return os.CallsStartingWith({"PlaceBehind", "Fit", "ShowWithoutActivation", "Hide"});
    }
    // What a show behind window covering area is.
    static std::vector<std::string> ShowsBehind(WindowHandle window, const std::string& area) {
        return {"PlaceBehind(" + Hex(window) + ")", "Fit(" + area + ")", "ShowWithoutActivation"};
    }
    // The reads of a pass that finds window in front, which the last pass
    // did not: its class too.
    static std::vector<std::string> FirstReads(WindowHandle window) {
        return {"Foreground", "ClassName(" + Hex(window) + ")", "IsMinimised(" + Hex(window) + ")",
                "IsVisible"};
    }
    // The same window in front again: its class is known.
    static std::vector<std::string> ReadsAgain(WindowHandle window) {
        return {"Foreground", "IsMinimised(" + Hex(window) + ")", "IsVisible"};
    }

    FakePlatform os;
    std::unique_ptr<Backdrop> loaded;
};

// The desk most tests need: a console, another window, and a screen.
class DeskTest : public BackdropTest {
protected:
    static constexpr WindowHandle kConsole = Window(0x20);
    static constexpr WindowHandle kOther = Window(0x30);
    DeskTest() {
        os.classNames[kConsole] = "ConsoleWindowClass";
        os.classNames[kOther] = "Notepad";
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
    }
    // Loaded with line, and shown by a pass with the console in front; the
    // calls so far forgotten.
    void ShownBehindTheConsole(const char* line) {
        Load(line);
        os.foreground = kConsole;
        loaded->TrackForeground();
        ASSERT_TRUE(os.backdropVisible);
        os.calls.clear();
    }
};

}  // namespace velumbra
