// Programs by name ("/programs=", "/exclude=", "/keep="): a pass reads a
// program's name only where a list names a program, once per window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"

namespace velumbra {
namespace {

class ProgramNameTest : public BackdropTest {
protected:
    static constexpr WindowHandle kTerminal = Window(0x40);
    static constexpr WindowHandle kEditor = Window(0x30);
    ProgramNameTest() {
        os.classNames[kTerminal] = "CASCADIA_HOSTING_WINDOW_CLASS";
        os.classNames[kEditor] = "Notepad";
        os.programPaths[kTerminal] = "C:\\\\Program Files\\\\WindowsApps\\\\WindowsTerminal.exe";
        os.programPaths[kEditor] = "C:\\\\Windows\\\\notepad.exe";
        os.primaryScreen = ScreenArea{0, 0, 1024, 768};
    }
    void PassWith(WindowHandle foreground) {
        os.calls.clear();
        os.foreground = foreground;
        loaded->TrackForeground();
    }
};

TEST_F(ProgramNameTest, ProgramsCountByNameAndAreReadOncePerWindow) {
    Load("/class=WindowsTerminal.exe");
    PassWith(kTerminal);
    EXPECT_EQ(os.CountOf("ProgramPath(0x40)"), 1u);
    EXPECT_TRUE(os.backdropVisible);
    // The same window in front: nothing read of it but whether it is minimised.
    PassWith(kTerminal);
    EXPECT_EQ(os.calls, ReadsAgain(kTerminal));
    PassWith(kEditor);
    EXPECT_EQ(os.CountOf("ProgramPath(0x30)"), 1u);
    EXPECT_FALSE(os.backdropVisible);
}

// Before Vista the path is read from the process's modules: the names count
// all the same, each read once, the newer way asked for first.
TEST_F(ProgramNameTest, BeforeVistaTheNamesAreReadFromTheModules) {
    os.imagePathFound = false;
    Load("/class=WindowsTerminal.exe");
    PassWith(kTerminal);
    EXPECT_EQ(os.CallsStartingWith({"ProgramPath"}),
              (std::vector<std::string>{"ProgramPath(0x40) not found",
                                        "ProgramPath(0x40) from its modules"}));
    EXPECT_TRUE(os.backdropVisible);
    PassWith(kEditor);
    EXPECT_FALSE(os.backdropVisible);
    PassWith(kTerminal);
    EXPECT_EQ(os.CountOf("ProgramPath"), 0u);
    EXPECT_TRUE(os.backdropVisible);
}

// Switching to and fro between a few windows reads each program once; past
// the few it keeps, the window read longest ago is read again.
TEST_F(ProgramNameTest, TheLastFewWindowsAreNotReadAgain) {
    Load("/class=WindowsTerminal.exe");
    for (int round = 0; round < 3; ++round) {
        for (const WindowHandle window : {kTerminal, kEditor}) {
            os.foreground = window;
            loaded->TrackForeground();
        }
    }
    EXPECT_EQ(os.CallsStartingWith({"ProgramPath"}),
              (std::vector<std::string>{"ProgramPath(0x40)", "ProgramPath(0x30)"}));
    std::vector<WindowHandle> others;
    for (int i = 0; i < ProgramNameReader::kKept; ++i) {
        const WindowHandle other = Window(0x60 + static_cast<std::uintptr_t>(i));
        os.classNames[other] = "Other";
        PassWith(other);
        EXPECT_EQ(os.CountOf("ProgramPath(" + Hex(other) + ")"), 1u);
    }
    PassWith(kEditor);
    EXPECT_EQ(os.CountOf("ProgramPath(0x30)"), 1u);
}

TEST_F(ProgramNameTest, AProgramNameThatCannotBeReadMatchesNothing) {
    os.programPaths.erase(kTerminal);
    Load("/class=WindowsTerminal.exe");
    PassWith(kTerminal);
    EXPECT_FALSE(os.backdropVisible);
    // Its class alone still counts where it is named.
    Load("/class=WindowsTerminal.exe,CASCADIA_HOSTING_WINDOW_CLASS");
    PassWith(kTerminal);
    EXPECT_TRUE(os.backdropVisible);
}

TEST_F(ProgramNameTest, NoListNamesAProgramNoProgramIsRead) {
    for (const char* line : {"", "/terminals", "/class=*", "/exclude=Notepad /keep=Palette"}) {
        SCOPED_TRACE(line);
        Load(line);
        PassWith(kTerminal);
        PassWith(kEditor);
        EXPECT_EQ(os.CountOf("ProgramPath"), 0u);
    }
}

// "/exclude=" hides it as the desktop does; "/keep=" leaves it shown where
// it was, behind the window it lay behind.
TEST_F(ProgramNameTest, AnExcludedProgramHidesItAndAKeptOneLeavesItAsItIs) {
    constexpr WindowHandle kKeyboard = Window(0x50);
    os.classNames[kKeyboard] = "OSKMainClass";
    os.programPaths[kKeyboard] = "C:\\\\Windows\\\\System32\\\\osk.exe";
    Load("/class=* /exclude=notepad.exe /keep=osk.exe");
    PassWith(kTerminal);
    ASSERT_TRUE(os.backdropVisible);
    PassWith(kKeyboard);
    EXPECT_TRUE(Changes().empty());
    PassWith(kEditor);
    EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});
    PassWith(kKeyboard);
    EXPECT_TRUE(Changes().empty());
    EXPECT_FALSE(os.backdropVisible);
}

}  // namespace
}  // namespace velumbra
