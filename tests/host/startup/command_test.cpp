// A start that carries a command to the running one: its line looked at
// first, the running one found under the start-up lock, and every status a
// script reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "fake_platform.h"
#include "rules/line/options.h"
#include "startup/startup.h"

namespace velumbra {
namespace {

constexpr WindowHandle kRunning = Window(0x777);

class CommandTest : public ::testing::Test {
protected:
    // Runs a start as main does; its exit status.
    int Start(const std::string& line) {
        os.calls.clear();
        os.commandLine = line;
        return RunProgram(os.platform());
    }
    void Running() {
        os.foundWindow = kRunning;
        os.classNames[kRunning] = "VelumbraBackdrop";
    }
    std::vector<std::string> Boxes() const { return os.CallsStartingWith({"ShowBox"}); }
    FakePlatform os;
};

TEST_F(CommandTest, EndsWithTheStatusAScriptReads) {
    struct Row {
        const char* what;
        bool running, answered, stillThere;
        long answer;
        int status;
    };
    const Row rows[] = {
        {"taken", true, true, true, CommandAnswer(kExitOk, 0), kExitOk},
        {"none running", false, true, true, 0, kExitNoneToClose},
        {"no answer within the limit", true, false, true, 0, kExitNoAnswer},
        {"gone before it answered", true, false, false, 0, kExitNoneToClose},
        {"an older Velumbra, which answers 0", true, true, true, 0, kExitOlderPeer},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.foundWindow = kNoWindow;
        if (row.running) Running();
        os.commandAnswered = row.answered;
        os.peerStillThere = row.stillThere;
        os.commandAnswer = row.answer;
        EXPECT_EQ(Start("/set /opacity=85"), row.status);
        EXPECT_EQ(os.CountOf("SendCommand(0x777,/set /opacity=85,5000)"), row.running ? 1u : 0u);
        // It never starts one, nor closes one.
        EXPECT_EQ(os.CountOf("Create") + os.CountOf("SendCloseRequest"), 0u);
        EXPECT_EQ(Boxes().size(), row.status == kExitOlderPeer ? 1u : 0u);
    }
}

// Under the start-up lock, as a close is: a start loading at the same moment
// has its window by the time the look comes.
TEST_F(CommandTest, LooksAndSendsUnderTheLock) {
    Running();
    os.commandAnswer = CommandAnswer(kExitOk, 0);
    EXPECT_EQ(Start("/toggle"), kExitOk);
    EXPECT_EQ(os.CallsStartingWith({"WaitForLock", "FindWindowOf", "SendCommand", "LetGoOfLock"}),
              (std::vector<std::string>{"WaitForLock(0x44,5000)",
                                        "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                                        "SendCommand(0x777,/toggle,5000)", "LetGoOfLock(0x44)"}));
}

// A problem with the line: named in a box before anything is looked for or
// sent, and status 3; one only the running one could find, named after its
// answer.
TEST_F(CommandTest, NamesTheLinesProblemInABoxAndChangesNothing) {
    Running();
    EXPECT_EQ(Start("/set /opacity=150"), kExitLineRefused);
    EXPECT_EQ(os.CountOf("FindWindowOf") + os.CountOf("SendCommand"), 0u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0],
              "ShowBox(Nothing was changed, as some of this line cannot be used:\n\n"
              "/opacity=150 is not 1 to 99 or off.,Velumbra,warning)");

    os.commandAnswer = CommandAnswer(kExitLineRefused, KeyTakenProblem(KeyUse::Pause));
    EXPECT_EQ(Start("/set /hotkey=ctrl+alt+b"), kExitLineRefused);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("/hotkey=ctrl+alt+b is held by another program\n  already."),
              std::string::npos)
        << Boxes()[0];

    os.commandAnswer = CommandAnswer(kExitLineRefused, kLineRefused);
    EXPECT_EQ(Start("/set /terminals"), kExitLineRefused);
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "ShowBox(The running Velumbra did not take this line.,Velumbra,warning)"});
}

// A refused command's box, word for word: nothing was used, so nothing is
// said of what was used or passed over.
TEST_F(CommandTest, SaysOfARefusedLineOnlyWhatIsWrong) {
    const struct {
        const char* line;
        const char* said;
    } rows[] = {
        {"/set /opacity=50 /opacity=70", "/opacity= is given twice."},
        {"/set /class=a,,b", "/class=a,,b holds an empty name."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        Running();
        EXPECT_EQ(Start(row.line), kExitLineRefused);
        EXPECT_EQ(Boxes(),
                  std::vector<std::string>{
                      std::string("ShowBox(Nothing was changed, as some of this line cannot be "
                                  "used:\n\n") +
                      row.said + ",Velumbra,warning)"});
    }
}

// From one start to the running one, as a script drives it: the settings
// taken at once, its status 0.
TEST_F(CommandTest, ChangesTheRunningOneFromAScript) {
    FakePlatform running;
    running.classNames[Window(0x20)] = "ConsoleWindowClass";
    running.primaryScreen = ScreenArea{0, 0, 1024, 768};
    running.foreground = Window(0x20);
    Backdrop backdrop(running.platform());
    ASSERT_TRUE(backdrop.Load(Settings{}));
    backdrop.TrackForeground();
    running.calls.clear();
    Running();
    os.commandPeer = &backdrop;
    EXPECT_EQ(Start("/set /opacity=85"), kExitOk);
    EXPECT_EQ(running.CountOf("MakeLayered(click-through,217)"), 1u);
    EXPECT_EQ(Start("/pause"), kExitOk);
    EXPECT_FALSE(running.backdropVisible);
    EXPECT_EQ(Start("/set /opacty=85"), kExitLineRefused);
    EXPECT_EQ(running.CountOf("MakeLayered"), 1u);
}

}  // namespace
}  // namespace velumbra
