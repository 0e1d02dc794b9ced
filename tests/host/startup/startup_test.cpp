// The start: "/?", the look for a running instance, closing it, the report,
// the start-up lock, and the load of the backdrop.
#include "startup/startup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "help_text.h"
#include "rules/line/packed_text.h"
#include "version.h"

namespace velumbra {
namespace {

class StartupTest : public ::testing::Test {
protected:
    // Runs the program as main does. How it ended follows its last call, as
    // "End(STATUS)"; a program that runs on has called RunMessageLoop.
    void Start() {
        const int status = RunProgram(os.platform());
        if (os.CountOf("RunMessageLoop") == 0)
            os.calls.push_back("End(" + std::to_string(status) + ")");
    }
    std::vector<std::string> InstanceCalls() const {
        return os.CallsStartingWith({"CommandLine", "FindWindowOf", "ClassName", "SendCloseRequest",
                                     "WindowExists", "ShowBox", "End", "Create"});
    }
    bool Ended() const { return os.CountOf("End(") == 1; }
    void Running() {
        os.foundWindow = kRunning;
        os.classNames[kRunning] = "VelumbraBackdrop";
    }
    FakePlatform os;
    static constexpr WindowHandle kRunning = Window(0x777);
};

// The command line is read once; the load takes the options from the start.
TEST_F(StartupTest, LoadsTheBackdropWhenNoInstanceRuns) {
    os.commandLine = "/R /color=ff";
    Start();
    EXPECT_EQ(InstanceCalls(),
              (std::vector<std::string>{"CommandLine",
                                        "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                                        "FindWindowOf(,VelumbraBlackWindow)", "Create"}));
    EXPECT_EQ(os.CountOf("SetColour(0xff)"), 1u);
    EXPECT_FALSE(Ended());
    EXPECT_EQ(os.CountOf("RunMessageLoop"), 1u);
}

// "/?" shows the list and ends: no instance is looked for, none is closed,
// no backdrop is made, whatever else the line holds.
TEST_F(StartupTest, HelpShowsTheSwitchesAndEndsWithoutLookingForAnInstance) {
    for (const char* line :
         {"/?", "/help", "-?", "-h", "/h", "/H", "--HELP", "/? /color=ff", "/terminals /?"}) {
        SCOPED_TRACE(line);
        os.calls.clear();
        Running();
        os.commandLine = line;
        Start();
        EXPECT_EQ(os.calls,
                  (std::vector<std::string>{
                      "CommandLine", std::string("ShowBox(") + kHelpText + ",Velumbra,information)",
                      "End(0)"}));
    }
}

// A line of two commands, or a word for stopping: nothing is done, not even
// a look for the running one, and the box says why.
TEST_F(StartupTest, DoesNothingForTwoCommandsOrAStopWord) {
    const struct {
        const char* line;
        const char* said;
    } rows[] = {
        {"/r /?", "/? follows /r: one command at a time."},
        {"/close /set /opacity=50", "/set follows /close: one command at a time."},
        {"/pause /resume", "/resume follows /pause: one command at a time."},
        {"/rs /set /opacity=50", "/set follows /rs: one command at a time."},
        {"/set /opacity=50 /RH", "/RH follows /set: one command at a time."},
        {"/stop", "/stop is no switch: velumbra /close closes it."},
        {"/EXIT", "/exit is no switch: velumbra /close closes it."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        os.calls.clear();
        Running();
        os.commandLine = row.line;
        Start();
        EXPECT_EQ(os.calls,
                  (std::vector<std::string>{
                      "CommandLine",
                      std::string("ShowBox(Nothing was changed, as some of this line cannot be "
                                  "used:\n\n") +
                          row.said + ",Velumbra,warning)",
                      "End(3)"}));
    }
}

// Every switch begins a line of its own, with what it does after a dash;
// a box shows each line whole.
TEST(HelpText, ListsEverySwitchOnALineOfItsOwn) {
    const std::string help = kHelpText;
    for (const char* item : {"\n/r, /rs or /rh - ",
                             "\n/close - ",
                             "\n/set SWITCHES - ",
                             "/default",
                             "\n/pause, /resume, /toggle - ",
                             "\n/terminals - ",
                             "\n/class=A,B - ",
                             "\n/exclude=A,B - ",
                             "\n/keep=A,B - ",
                             "\n/follow - ",
                             "\n/monitor=console, others, all - ",
                             "or primary",
                             "\n/opacity=N - ",
                             "\n/fade=IN,OUT - ",
                             "\n/hotkey=KEYS - ",
                             "\n/pin=KEYS - ",
                             "\n/darker=KEYS, /lighter=KEYS - ",
                             "\n/peek=KEYS - ",
                             "\n/group - ",
                             "\n/fullscreen=hide - ",
                             "\n/tray - ",
                             "\n/private - ",
                             "\n/color=BBGGRR - ",
                             "\n=off ",
                             "=none",
                             "\nKEYS: ",
                             "pageup",
                             "\n/?, /h or /help - "}) {
        SCOPED_TRACE(item);
        EXPECT_NE(help.find(item), std::string::npos);
    }
    // No columns, and lines a box shows whole; the version, and what the
    // three close switches do with none running.
    EXPECT_EQ(help.find('\t'), std::string::npos);
    std::size_t start = 0;
    for (std::size_t end = help.find('\n'); start < help.size();
         start = end + 1, end = help.find('\n', start)) {
        const std::string line = help.substr(start, end == std::string::npos ? end : end - start);
        SCOPED_TRACE(line);
        EXPECT_LE(line.size(), 48u);
        if (end == std::string::npos) break;
    }
    EXPECT_EQ(help.rfind(std::string("Velumbra ") + VELUMBRA_VERSION_TEXT + " ", 0), 0u);
    EXPECT_NE(help.find("with none running, start it."), std::string::npos);
    // Short enough that its box fits a screen 768 pixels high at 150 %
    // (the help group measures it under Wine).
    EXPECT_LE(std::count(help.begin(), help.end(), '\n'), 31);
}

// The program shows the help from its packed form: it reads back whole.
TEST(HelpText, ThePackedHelpReadsBackAsWritten) {
    char text[StartupAnswer::kTextSize];
    const std::size_t size = UnpackText(kHelpTextPacked, sizeof kHelpTextPacked, text, sizeof text);
    EXPECT_EQ(std::string(text, size), kHelpText);
    EXPECT_LT(sizeof kHelpTextPacked, sizeof kHelpText * 2 / 3);
}

TEST_F(StartupTest, ReportsFailureToLoadWithoutShowingAnything) {
    os.createSucceeds = false;
    Start();
    EXPECT_EQ(os.CountOf("ShowBox"), 0u);
    EXPECT_EQ(os.calls.back(), "End(1)");
}

TEST_F(StartupTest, LeavesARunningInstanceAloneWithoutRemoveSwitch) {
    Running();
    os.commandLine = "/color=ff";
    Start();
    EXPECT_EQ(InstanceCalls(),
              (std::vector<std::string>{
                  "CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)", "End(0)"}));
}

// The report comes only after the close request was handled, and the end
// only after the report; the wait for the running instance is bounded.
TEST_F(StartupTest, ClosesTheRunningInstanceThenReportsThenEnds) {
    Running();
    os.commandLine = "/R";
    Start();
    EXPECT_EQ(InstanceCalls(),
              (std::vector<std::string>{
                  "CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                  "SendCloseRequest(0x777,5000)",
                  "ShowBox(Previous instance removed,Velumbra,information)", "End(0)"}));
    EXPECT_EQ(os.CountOf("Create"), 0u);
}

TEST_F(StartupTest, ClosesSilentlyWithRsOrRh) {
    for (const char* line : {"/rs", "/RH", "/r /rh"}) {
        SCOPED_TRACE(line);
        os.calls.clear();
        os.foundWindow = kRunning;
        os.commandLine = line;
        Start();
        EXPECT_EQ(os.CountOf("SendCloseRequest(0x777"), 1u);
        EXPECT_EQ(os.CountOf("ShowBox"), 0u);
        EXPECT_EQ(os.calls.back(), "End(0)");
    }
}

// A peer that did not answer in time is still running: no report, and an
// exit status that says so. One that vanished before the send was removed.
TEST_F(StartupTest, ReportsOnlyAnInstanceThatIsGone) {
    struct Row {
        const char* commandLine;
        bool handled;
        bool stillThere;
        bool report;
        const char* end;
    };
    const Row rows[] = {
        {"/r", false, true, false, "End(2)"},  // timed out, hung peer
        {"/r", false, false, true, "End(0)"},  // vanished before the send
        {"/rs", false, true, false, "End(2)"},
        {"/rs", false, false, false, "End(0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.commandLine) + (row.stillThere ? " hung" : " vanished"));
        os.calls.clear();
        os.foundWindow = kRunning;
        os.commandLine = row.commandLine;
        os.sendHandled = row.handled;
        os.peerStillThere = row.stillThere;
        Start();
        EXPECT_EQ(os.CountOf("WindowExists(0x777)"), 1u);
        EXPECT_EQ(os.CountOf("ShowBox"), row.report ? 1u : 0u);
        EXPECT_EQ(os.calls.back(), row.end);
    }
}

// "/close": a running one is closed silently, and none is ever started;
// the exit status tells a batch file which it was.
TEST_F(StartupTest, CloseClosesARunningOneAndNeverStartsOne) {
    struct Row {
        const char* what;
        bool running;
        bool peerAnswers;
        std::vector<std::string> calls;
    };
    const Row rows[] = {
        {"one running",
         true,
         true,
         {"CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
          "SendCloseRequest(0x777,5000)", "End(0)"}},
        {"one running that does not answer",
         true,
         false,
         {"CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
          "SendCloseRequest(0x777,5000)", "WindowExists(0x777)", "End(2)"}},
        {"none running",
         false,
         true,
         {"CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
          "FindWindowOf(,VelumbraBlackWindow)", "End(1)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.foundWindow = row.running ? kRunning : kNoWindow;
        os.classNames[kRunning] = "VelumbraBackdrop";
        os.sendHandled = row.peerAnswers;
        os.peerStillThere = !row.peerAnswers;
        os.commandLine = "/close";
        Start();
        EXPECT_EQ(InstanceCalls(), row.calls);
    }
}

// A second start says nothing of its command line, however wrong.
// A second start ends silently where its line has no problem (a start at
// log-on); where it has one, the box says so, and how to change the running
// one. Either way the running one is left as it is.
TEST_F(StartupTest, ASecondStartEndsSilentlyUnlessItsLineHasAProblem) {
    Running();
    os.commandLine = "/opacity=60 /tray /color=ff";
    Start();
    EXPECT_EQ(os.CountOf("ShowBox"), 0u);
    EXPECT_EQ(os.calls.back(), "End(0)");

    os.calls.clear();
    Running();
    os.commandLine = "/opacty=60";
    Start();
    EXPECT_EQ(os.CallsStartingWith({"ShowBox", "SendCloseRequest", "SendCommand", "Create"}),
              std::vector<std::string>{
                  "ShowBox(Velumbra runs already, and nothing of this line was used:\n\n"
                  "/opacty=60 is not a switch; did you mean\n  /opacity=?\n\nTo change it while "
                  "it runs: velumbra /set SWITCHES.,Velumbra,warning)"});
    EXPECT_EQ(os.calls.back(), "End(0)");
}

// A running instance of another build may have another class: where none
// has the backdrop's, the caption alone finds it, and its class is read.
TEST_F(StartupTest, FindsAnInstanceOfAnotherClassByItsCaptionAlone) {
    os.foundWindow = kRunning;
    os.classNames[kRunning] = "ThunderRT6FormDC";
    os.commandLine = "/rs";
    Start();
    EXPECT_EQ(InstanceCalls(),
              (std::vector<std::string>{"CommandLine",
                                        "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                                        "FindWindowOf(,VelumbraBlackWindow)", "ClassName(0x777)",
                                        "SendCloseRequest(0x777,5000)", "End(0)"}));
}

TEST_F(StartupTest, IgnoresAWindowWhoseClassHoldsMain) {
    os.foundWindow = kRunning;
    os.classNames[kRunning] = "ThunderMain";
    os.commandLine = "/r";
    Start();
    EXPECT_FALSE(Ended());
    EXPECT_EQ(os.CountOf("SendCloseRequest"), 0u);
    EXPECT_EQ(os.CountOf("Create"), 1u);
}

// The lock is taken before the look for a running instance and let go once
// the decision is carried out: after the window exists and its load ran, or
// before the end, and before a report that waits for the user.
TEST_F(StartupTest, HoldsTheStartupLockFromTheLookToTheEndOfEveryPath) {
    struct Row {
        const char* what;
        bool running;
        const char* line;
        bool createSucceeds;
        bool peerAnswers;
        std::vector<std::string> afterLook;  // between the look and the end
    };
    const std::string release = "LetGoOfLock(0x44)";
    const std::string close = "CloseLock(0x44)";
    const std::string send = "SendCloseRequest(0x777,5000)";
    const Row rows[] = {
        {"loads", false, "", true, true, {"Create", "RequestTracking", release, close}},
        {"fails to load", false, "", false, true, {"Create", release, close, "End(1)"}},
        {"ends", true, "", true, true, {release, close, "End(0)"}},
        {"closes", true, "/rs", true, true, {send, release, close, "End(0)"}},
        {"closes and reports",
         true,
         "/r",
         true,
         true,
         {send, release, close, "ShowBox(Previous instance removed,Velumbra,information)",
          "End(0)"}},
        {"peer does not answer",
         true,
         "/r",
         true,
         false,
         {send, "WindowExists(0x777)", release, close, "End(2)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        os.calls.clear();
        os.foundWindow = row.running ? kRunning : kNoWindow;
        os.classNames[kRunning] = "VelumbraBackdrop";
        os.commandLine = row.line;
        os.createSucceeds = row.createSucceeds;
        os.sendHandled = row.peerAnswers;
        os.peerStillThere = !row.peerAnswers;
        Start();
        std::vector<std::string> expected{"OpenLock(VelumbraStartupLock)", "WaitForLock(0x44,5000)",
                                          "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)"};
        if (!row.running) expected.push_back("FindWindowOf(,VelumbraBlackWindow)");
        expected.insert(expected.end(), row.afterLook.begin(), row.afterLook.end());
        EXPECT_EQ(os.CallsStartingWith({"OpenLock", "WaitForLock", "FindWindowOf", "Create",
                                        "RequestTracking", "SendCloseRequest", "WindowExists",
                                        "LetGoOfLock", "CloseLock", "ShowBox", "End"}),
                  expected);
    }
}

// A lock that is not had in time, or cannot be made, leaves the start as it
// would be without one; an abandoned lock is ours like a free one.
TEST_F(StartupTest, GoesOnWithoutTheLockWhenItCannotBeHad) {
    struct Row {
        const char* what;
        KernelHandle mutex;
        WaitResult wait;
        std::vector<std::string> lockCalls;
    };
    const Row rows[] = {
        {"free",
         Kernel(0x44),
         WaitResult::Signalled,
         {"OpenLock(VelumbraStartupLock)", "WaitForLock(0x44,5000)", "LetGoOfLock(0x44)",
          "CloseLock(0x44)"}},
        {"abandoned",
         Kernel(0x44),
         WaitResult::Abandoned,
         {"OpenLock(VelumbraStartupLock)", "WaitForLock(0x44,5000)", "LetGoOfLock(0x44)",
          "CloseLock(0x44)"}},
        {"timed out",
         Kernel(0x44),
         WaitResult::TimedOut,
         {"OpenLock(VelumbraStartupLock)", "WaitForLock(0x44,5000)", "CloseLock(0x44)"}},
        {"wait failed",
         Kernel(0x44),
         WaitResult::Failed,
         {"OpenLock(VelumbraStartupLock)", "WaitForLock(0x44,5000)", "CloseLock(0x44)"}},
        {"cannot be made",
         kNoKernelHandle,
         WaitResult::Signalled,
         {"OpenLock(VelumbraStartupLock)"}},
    };
    for (const Row& row : rows) {
        for (bool running : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (running ? ", instance running" : ""));
            os.calls.clear();
            os.lockHandle = row.mutex;
            os.lockWait = row.wait;
            os.foundWindow = running ? kRunning : kNoWindow;
            os.classNames[kRunning] = "VelumbraBackdrop";
            os.commandLine = "/rs";
            Start();
            EXPECT_EQ(os.CallsStartingWith({"OpenLock", "WaitForLock", "LetGoOfLock", "CloseLock"}),
                      row.lockCalls);
            EXPECT_EQ(InstanceCalls(),
                      running
                          ? (std::vector<std::string>{
                                "CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                                "SendCloseRequest(0x777,5000)", "End(0)"})
                          : (std::vector<std::string>{
                                "CommandLine", "FindWindowOf(VelumbraBackdrop,VelumbraBlackWindow)",
                                "FindWindowOf(,VelumbraBlackWindow)", "Create"}));
        }
    }
}

}  // namespace
}  // namespace velumbra
