// The pause key: registered for the backdrop's window, a box when it cannot
// be had, pause and resume, and given back at the close.
#include "parts/hold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop_fixture.h"
#include "parts/key_set.h"
#include "startup/startup.h"

namespace velumbra {
namespace {

class PauseKeyTest : public DeskTest {
protected:
    static constexpr unsigned kB = 0x42;
    // A press and the release of its key, as the release timer sees it.
    void Press() {
        loaded->OnHotKey(kPauseKeyId);
        os.keysDown[kB] = false;
        loaded->OnTimer(WindowTimerId::PauseKeyRelease);
        loaded->OnTimer(WindowTimerId::PauseKeyRelease);
    }
};

TEST_F(PauseKeyTest, RegistersTheKeyWithNoRepeatWhereTheSystemTakesIt) {
    struct Row {
        const char* line;
        bool noRepeatRefused;
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        {"/hotkey=ctrl+alt+b", false, {"RegisterHotKey(0x100,1,0x4003,0x42)"}},
        {"/hotkey=Win+Shift+F9", false, {"RegisterHotKey(0x100,1,0x400c,0x78)"}},
        {"/hotkey=ctrl+alt+b",
         true,
         {"RegisterHotKey(0x100,1,0x4003,0x42)", "RegisterHotKey(0x100,1,0x3,0x42)"}},
        {"", false, {}},
        {"/hotkey=ctrl+ctrl+b", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.line) + (row.noRepeatRefused ? ", before Windows 7" : ""));
        os.noRepeatRefused = row.noRepeatRefused;
        Backdrop& backdrop = LoadKeepingCalls(row.line);
        EXPECT_EQ(os.CallsStartingWith({"RegisterHotKey"}), row.calls);
        // A key that cannot be had is the backdrop's to tell; one that is
        // no key, the reading's.
        EXPECT_FALSE(backdrop.KeyTaken(KeyUse::Pause));
        EXPECT_EQ(ReadOptions(MakeText(row.line)).Reading(SwitchId::HotKey).refused,
                  std::string(row.line) == "/hotkey=ctrl+ctrl+b");
    }
}

// The key hides it at once and keeps it hidden through ticks, requests and
// notifications; pressed again, one pass shows it behind the console.
TEST_F(PauseKeyTest, PausesAtOnceAndResumesWithOnePass) {
    Load("/hotkey=ctrl+alt+b");
    os.foreground = kConsole;
    loaded->TrackForeground();
    ASSERT_TRUE(os.backdropVisible);
    os.calls.clear();
    Press();
    EXPECT_EQ(Changes(), std::vector<std::string>{"Hide"});

    os.calls.clear();
    loaded->OnTimer(WindowTimerId::Tick);
    loaded->OnTimer(WindowTimerId::Tick);
    loaded->OnTrackingRequest();
    os.DeliverShellNotification(4, kConsole);
    loaded->OnTrackingRequest();  // the request that notification posted
    EXPECT_TRUE(Changes().empty());
    EXPECT_EQ(os.CountOf("Foreground"), 0u);
    EXPECT_FALSE(os.backdropVisible);

    os.calls.clear();
    Press();
    EXPECT_EQ(os.CountOf("Foreground"), 1u);
    EXPECT_EQ(Changes(), ShowsBehind(kConsole, "0,0,1024,768"));
}

// Held down, the key repeats on every system: one press, one toggle, and the
// next toggle only after the key was let go. The release timer runs only
// while the key is down.
TEST_F(PauseKeyTest, AKeyHeldDownTogglesOnceUntilItIsLetGo) {
    Load("/hotkey=ctrl+alt+b");
    os.foreground = kConsole;
    loaded->TrackForeground();
    os.calls.clear();

    os.keysDown[kB] = true;
    loaded->OnHotKey(kPauseKeyId);
    EXPECT_EQ(os.calls, (std::vector<std::string>{"StartTimer(3,30)", "Hide"}));
    os.calls.clear();
    for (int repeat = 0; repeat < 25; ++repeat) {
        loaded->OnHotKey(kPauseKeyId);
        loaded->OnTimer(WindowTimerId::PauseKeyRelease);
    }
    EXPECT_EQ(os.CountOf("IsKeyDown(0x42)"), 25u);
    EXPECT_EQ(os.CallsStartingWith({"IsKeyDown"}).size(), os.calls.size());
    EXPECT_FALSE(os.backdropVisible);

    // Let go, as two looks in a row see it: the timer stops, and nothing
    // more runs while the key is up.
    os.keysDown[kB] = false;
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::PauseKeyRelease);
    loaded->OnTimer(WindowTimerId::PauseKeyRelease);
    EXPECT_EQ(os.calls,
              (std::vector<std::string>{"IsKeyDown(0x42)", "IsKeyDown(0x42)", "StopTimer(3)"}));
    os.calls.clear();
    loaded->OnTimer(WindowTimerId::PauseKeyRelease);
    EXPECT_TRUE(os.calls.empty());

    // Pressed again: the next toggle, a pass at once.
    os.keysDown[kB] = true;
    loaded->OnHotKey(kPauseKeyId);
    EXPECT_TRUE(os.backdropVisible);
    EXPECT_EQ(os.CountOf("StartTimer(3,30)"), 1u);
}

TEST_F(PauseKeyTest, AnotherIdIsNotThePauseKey) {
    Load("/hotkey=ctrl+alt+b");
    loaded->OnHotKey(99);
    EXPECT_TRUE(os.calls.empty());
}

TEST_F(PauseKeyTest, GivesTheKeyBackAtTheClose) {
    Load("/hotkey=ctrl+alt+b");
    os.keysDown[kB] = true;
    loaded->OnHotKey(kPauseKeyId);  // held down at the close
    loaded->OnClose();
    EXPECT_EQ(os.CountOf("UnregisterHotKey(0x100,1)"), 1u);
    EXPECT_EQ(os.CountOf("StopTimer(3)"), 1u);
    loaded.reset();
    EXPECT_EQ(os.CountOf("UnregisterHotKey"), 1u);
    // Never registered: nothing to give back.
    Load("/hotkey=ctrl+alt+b /x");
    os.hotKeyTaken = true;
    Load("/hotkey=alt+c");
    loaded->OnClose();
    EXPECT_EQ(os.CountOf("UnregisterHotKey"), 0u);
}

// A key that is no key, or one another program holds: a box with the
// warning icon after the lock is let go, and then the program runs on.
TEST_F(PauseKeyTest, SaysSoInABoxAfterTheLockIsLetGoAndRunsOn) {
    struct Row {
        const char* line;
        bool taken;
        const char* says;
    };
    const Row rows[] = {
        {"/hotkey=ctrl+q+x", false, "\n/hotkey=ctrl+q+x is no key"},
        {"/hotkey=ctrl+alt+b", true, "\n/hotkey=ctrl+alt+b is held by another program"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        FakePlatform program;
        program.commandLine = row.line;
        program.hotKeyTaken = row.taken;
        EXPECT_EQ(RunProgram(program.platform()), 0);
        const std::vector<std::string> order = program.CallsStartingWith(
            {"Create", "LetGoOfLock", "CloseLock", "ShowBox", "RunMessageLoop"});
        ASSERT_EQ(order.size(), 5u);
        EXPECT_EQ(order[0], "Create");
        EXPECT_EQ(order[1], "LetGoOfLock(0x44)");
        EXPECT_EQ(order[2], "CloseLock(0x44)");
        EXPECT_NE(order[3].find(row.says), std::string::npos) << order[3];
        EXPECT_EQ(order[3].substr(order[3].size() - 18), ",Velumbra,warning)");
        EXPECT_EQ(order[4], "RunMessageLoop");
    }
    FakePlatform quiet;
    quiet.commandLine = "/hotkey=ctrl+alt+b";
    RunProgram(quiet.platform());
    EXPECT_EQ(quiet.CountOf("ShowBox"), 0u);
}

}  // namespace
}  // namespace velumbra
