// What the instance that starts says of its command line: each problem by
// its text, in one box after the lock is let go, and none for a good line.
#include "rules/warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "startup/startup.h"

namespace velumbra {
namespace {

std::string WarningFor(const std::string& line, HotKeyProblem pauseKey = HotKeyProblem::None) {
    char buffer[1024];
    TextWriter text(buffer, sizeof buffer);
    const Text arguments = MakeText(line.c_str());
    const bool wrong = WriteWarning(text, arguments, ReadOptions(arguments), pauseKey);
    EXPECT_EQ(wrong, buffer[0] != '\0');
    return buffer;
}

TEST(WriteWarning, NamesEachProblemAndWhatWasDoneInstead) {
    struct Row {
        const char* line;
        std::vector<const char*> says;
    };
    const Row rows[] = {
        {"/opacty=60", {"/opacty=60 is not a switch; velumbra /? lists them."}},
        {"-opacity=60", {"-opacity=60 is not a switch"}},
        {"/opacity 60",
         {"/opacity is not a switch", "\n60 is not a switch", "velumbra /? lists them."}},
        {"/termnials", {"/termnials is not a switch"}},
        {"/opacity=60%", {"/opacity=60% is not 1 to 99: the backdrop is opaque."}},
        {"/opacity=0", {"/opacity=0 is not 1 to 99"}},
        {"/opacity=100", {"/opacity=100 is not 1 to 99"}},
        {"/fade=5000", {"/fade=5000 is not 1 to 2000: it shows at once."}},
        {"/fade=", {"/fade= is not 1 to 2000"}},
        {"/monitor=bogus",
         {"/monitor=bogus is not console, all or others: it covers the primary screen."}},
        {"/class=", {"/class= holds an empty name, which is passed over."}},
        {"/class=Foo,,Bar", {"/class=Foo,,Bar holds an empty name"}},
        {"/exclude=vlc.exe,", {"/exclude=vlc.exe, holds an empty name"}},
        {"/keep=", {"/keep= holds an empty name"}},
        {"/color=zz", {"/color=zz is no colour (BBGGRR in hexadecimal): the backdrop is black."}},
        {"/color=#0000ff", {"/color=#0000ff is no colour"}},
        {"/color=ff000000", {"/color=ff000000 is no colour"}},
        {"/color=402010 /terminals",
         {"/color=402010 /terminals is no colour",
          "Its value runs to the end of the line: put /color= last, or quote it."}},
        {"/hotkey=ctrl+q+x",
         {"The key \"/hotkey=ctrl+q+x\" is not one Velumbra can take",
          "Velumbra runs on without a key."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const SwitchReading key = ReadOptions(MakeText(row.line)).Reading(SwitchId::HotKey);
        const std::string warning = WarningFor(
            row.line, key.given && !key.taken ? HotKeyProblem::NotAKey : HotKeyProblem::None);
        EXPECT_EQ(warning.rfind("Velumbra runs, but some of its command line was not used:\n", 0),
                  0u)
            << warning;
        for (const char* says : row.says) EXPECT_NE(warning.find(says), std::string::npos) << says;
    }
}

TEST(WriteWarning, AGoodLineSaysNothing) {
    for (const char* line :
         {"", "/terminals", "/r", "/remove", "/rs /rh", "/color=ff", "/color=\"ff0000\" /terminals",
          "/class=* /opacity=60 /fade=150", "/class=\"Window Class\",Foo", "/monitor=Others",
          "/hotkey=ctrl+alt+b", "/exclude=vlc.exe /keep=osk.exe", "x/terminalsy",
          "/class=*,WindowsTerminal.exe /exclude=vlc.exe /keep=osk.exe /monitor=others",
          "/TERMINALS /Color=FF"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(WarningFor(line), "");
    }
}

// Every problem in one text, the pause key's folded in; at most eight named,
// and a long word cut short, so that it fits a box on a 640 x 480 screen.
TEST(WriteWarning, IsOneTextThatFitsASmallScreen) {
    const std::string all = WarningFor(
        "/opacty=60 /fade=5000 /monitor=bogus /hotkey=ctrl+alt+b /color=zz", HotKeyProblem::Taken);
    for (const char* says : {"/opacty=60 is not", "/fade=5000 is not", "/monitor=bogus is not",
                             "/color=zz is no colour", "is held by another program already."})
        EXPECT_NE(all.find(says), std::string::npos) << says;

    const std::string many = WarningFor("a b c d e f g h i j " + std::string(500, 'x'));
    EXPECT_NE(many.find("\nh is not a switch"), std::string::npos);
    EXPECT_EQ(many.find("\ni is not a switch"), std::string::npos);
    EXPECT_NE(many.find("...and more."), std::string::npos);
    const std::string longWord = WarningFor(std::string(500, 'x'));
    EXPECT_NE(longWord.find(std::string(kLongestQuoted, 'x') + "... is not"), std::string::npos);
    // Lines a box wraps at its own width, and few enough for its height.
    for (const std::string& text : {all, many, longWord}) {
        EXPECT_LE(text.size(), 1000u);
        EXPECT_LE(std::count(text.begin(), text.end(), '\n'), kMostProblems + 2);
    }
}

// The box: after the lock is let go, with the warning icon, while the
// backdrop runs.
TEST(WriteWarning, IsShownAfterTheLockWithTheWarningIcon) {
    FakePlatform program;
    program.commandLine = "/opacty=60";
    EXPECT_EQ(RunProgram(program.platform()), 0);
    EXPECT_EQ(program.CallsStartingWith({"Create", "LetGoOfLock", "ShowBox", "RunMessageLoop"}),
              (std::vector<std::string>{
                  "Create", "LetGoOfLock(0x44)",
                  "ShowBox(Velumbra runs, but some of its command line was not used:\n\n/opacty=60 "
                  "is not a switch; velumbra /? lists them.,Velumbra,warning)",
                  "RunMessageLoop"}));
}

}  // namespace
}  // namespace velumbra
