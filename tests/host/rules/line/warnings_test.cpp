// What the instance that starts says of its command line: each problem by
// its text, in the order of the line, in one box after the lock is let go,
// and none for a good line.
#include "rules/line/warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "startup/startup.h"

namespace velumbra {
namespace {

constexpr const char kHeading[] = "Velumbra runs, but some of its command line was not used:\n";

std::string WarningFor(const std::string& line, bool pauseKeyTaken = false) {
    char buffer[1024];
    TextWriter text(buffer, sizeof buffer);
    const Text arguments = MakeText(line.c_str());
    BackdropProblems backdrop;
    backdrop.keyTaken[static_cast<std::size_t>(KeyUse::Pause)] = pauseKeyTaken;
    const bool wrong = WriteWarning(text, arguments, ReadOptions(arguments), backdrop);
    EXPECT_EQ(wrong, buffer[0] != '\0');
    return buffer;
}

// The text with its lines joined again as one, for a problem's whole text.
std::string Unbroken(std::string text) {
    for (std::size_t at; (at = text.find("\n  ")) != std::string::npos;) text.replace(at, 3, " ");
    return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

TEST(WriteWarning, NamesEachProblemAndWhatWasDoneInstead) {
    struct Row {
        const char* line;
        std::vector<const char*> says;
    };
    const Row rows[] = {
        {"/opacty=60", {"/opacty=60 is not a switch; did you mean /opacity=?"}},
        {"-opacity=60", {"-opacity=60 is not a switch; did you mean /opacity=?"}},
        {"/opacity 60",
         {"/opacity is not a switch; did you mean /opacity=?",
          "\n60 is not a switch; velumbra /? lists them."}},
        {"/termnials", {"/termnials is not a switch; did you mean /terminals?"}},
        {"/colour=ff", {"/colour=ff is not a switch; did you mean /color=?"}},
        {"/x", {"/x is not a switch; velumbra /? lists them."}},
        {"/opacity=60%", {"/opacity=60% is not 1 to 99 or off: the backdrop is opaque."}},
        {"/opacity=0", {"/opacity=0 is not 1 to 99"}},
        {"/opacity=100", {"/opacity=100 is not 1 to 99"}},
        {"/fade=5000",
         {"/fade=5000 is not 1 to 2000, two joined by a comma, or off: it shows and hides at "
          "once."}},
        {"/fade=150,x", {"/fade=150,x is not 1 to 2000, two joined"}},
        {"/fade=,300", {"/fade=,300 is not 1 to 2000"}},
        {"/fade=", {"/fade= is not 1 to 2000"}},
        {"/monitor=bogus",
         {"/monitor=bogus is not console, all, others, primary or off: it covers the primary "
          "screen."}},
        {"/class=", {"/class= holds an empty name, which is passed over."}},
        {"/class=Foo,,Bar", {"/class=Foo,,Bar holds an empty name"}},
        {"/class=Foo /class=Bar,", {"/class=Bar, holds an empty name"}},
        {"/exclude=vlc.exe,", {"/exclude=vlc.exe, holds an empty name"}},
        {"/keep=", {"/keep= holds an empty name"}},
        {"/color=zz",
         {"/color=zz is no colour (BBGGRR in hexadecimal) or off: the backdrop is black."}},
        {"/color=#0000ff", {"/color=#0000ff is no colour"}},
        {"/color=ff000000", {"/color=ff000000 is no colour"}},
        {"/color=402010 /terminals",
         {"/color=402010 /terminals is no colour",
          "Its value runs to the end of the line: put /color= last, or quote it."}},
        {"/hotkey=ctrl+q+x",
         {"/hotkey=ctrl+q+x is no key (see KEYS in velumbra /?), none or off: it runs on "
          "without a pause key."}},
        // Every key switch is told as "/hotkey=" is, with what it runs on without.
        {"/darker=ctrl+up+x /lighter=alt /peek=space",
         {"/darker=ctrl+up+x is no key (see KEYS in velumbra /?), none or off: it runs on "
          "without a darker key.",
          "/lighter=alt is no key (see KEYS in velumbra /?), none or off: it runs on without a "
          "lighter key.",
          "/peek=space is no key (see KEYS in velumbra /?), none or off: it runs on without a "
          "peek key."}},
        {"/fullscreen=yes",
         {"/fullscreen=yes is not hide or off: a window full screen is treated as any other."}},
        {"/peek=ctrl+alt+up /darker=Ctrl+Alt+Up",
         {"/darker=Ctrl+Alt+Up is Velumbra's own peek key already: it runs on without a darker "
          "key."}},
        // A word that holds "/r" is no switch, but closes a running one.
        {"/remove",
         {"/remove holds /r, which closes a running Velumbra; it is no switch of its own."}},
        {"/reset /terminals", {"/reset holds /r"}},
        // Longer words that hold a switch are none.
        {"x/terminalsy", {"x/terminalsy is not a switch; did you mean /terminals?"}},
        {"/trays", {"/trays is not a switch; did you mean /tray?"}},
        // A switch alone with a value: the switch is right, the value not.
        {"/tray=on", {"/tray=on is not the switch alone, or =off: it runs on without it."}},
        {"/group=yes /private=on",
         {"/group=yes is not the switch alone, or =off: it runs on without it.",
          "/private=on is not the switch alone, or =off: it runs on without it."}},
        // A key two key switches name: the first keeps it.
        {"/pin=ctrl+alt+b /hotkey=ctrl+alt+b",
         {"/hotkey=ctrl+alt+b is Velumbra's own pin key already: it runs on without a pause "
          "key."}},
        {"/hotkey=ctrl+alt+b /pin=ctrl+alt+b",
         {"/pin=ctrl+alt+b is Velumbra's own pause key already: it runs on without a pin key."}},
        {"/darker=ctrl+alt+d /lighter=ctrl+alt+d",
         {"/lighter=ctrl+alt+d is Velumbra's own darker key already: it runs on without a "
          "lighter key."}},
        {"/lighter=ctrl+alt+l /darker=ctrl+alt+l",
         {"/darker=ctrl+alt+l is Velumbra's own lighter key already: it runs on without a "
          "darker key."}},
        // The words for stopping, and more than one command.
        {"/stop", {"/stop is no switch: velumbra /close closes it."}},
        {"/quit", {"/quit is no switch: velumbra /close closes it."}},
        {"/set /close", {"/close follows /set: one command at a time."}},
        {"/pause /opacity=50 /resume", {"/resume follows /pause"}},
        {"/help /reset", {"/reset follows /help"}},
        // Given twice: the first counts, as it always has.
        {"/opacity=50 /opacity=70", {"/opacity= is given twice: 50 is used, 70 is not."}},
        {"/monitor=all /MONITOR=console",
         {"/monitor= is given twice: all is used, console is not."}},
        {"/exclude=A /exclude=B", {"/exclude= is given twice: A is used, B is not."}},
        {"/hotkey=ctrl+b /hotkey=alt+c",
         {"/hotkey= is given twice: ctrl+b is used, alt+c is not."}},
        // Three times: the box names the one after the first.
        {"/opacity=50 /opacity=70 /opacity=90",
         {"/opacity= is given twice: 50 is used, 70 is not."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const std::string warning = Unbroken(WarningFor(row.line));
        EXPECT_EQ(warning.rfind(kHeading, 0), 0u) << warning;
        for (const char* says : row.says) EXPECT_NE(warning.find(says), std::string::npos) << says;
    }
}

TEST(WriteWarning, AGoodLineSaysNothing) {
    for (const char* line :
         {"", "/terminals", "/r", "/rs /rh", "/color=ff", "/color=\"ff0000\" /terminals",
          "/class=* /opacity=60 /fade=150", "/class=\"Window Class\",Foo", "/monitor=Others",
          "/hotkey=ctrl+alt+b", "/exclude=vlc.exe /keep=osk.exe", "/resume", "/tray=off",
          "/hotkey=none /pin=none /opacity=off /fade=off /monitor=primary",
          "/class=*,WindowsTerminal.exe /exclude=vlc.exe /keep=osk.exe /monitor=others",
          "/TERMINALS /Color=FF", "/class=A /class=B"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(WarningFor(line), "");
    }
}

// A key that gave way to the pause key, which another program holds: held by
// that program for both, as it has no pause key then.
TEST(WriteWarning, AKeyThatGaveWayToOneAnotherProgramHoldsIsHeldByItToo) {
    const std::string said =
        Unbroken(WarningFor("/terminals /hotkey=ctrl+alt+b /peek=ctrl+alt+b", true));
    EXPECT_NE(said.find("/hotkey=ctrl+alt+b is held by another program already: it runs on "
                        "without a pause key."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("/peek=ctrl+alt+b is held by another program already: it runs on "
                        "without a peek key."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("own pause key"), std::string::npos) << said;
}

// Each problem where its switch or word stands on the line, the pause key's
// too, whatever the kind.
TEST(WriteWarning, TellsTheProblemsInTheOrderOfTheLine) {
    const std::string said = Unbroken(
        WarningFor("/hotkey=ctrl+alt+b /x /fade=5000 /opacity=50 /monitor=bogus /opacity=70 "
                   "/class=A,, /color=zz",
                   true));
    const char* order[] = {("/hotkey=ctrl+alt+b is held by another program already: it runs on "
                            "without a pause key."),
                           "/x is not a switch",
                           "/fade=5000 is not",
                           "/monitor=bogus is not",
                           "/opacity= is given twice",
                           "/class=A,, holds an empty name",
                           "/color=zz is no colour"};
    std::size_t after = 0;
    for (const char* says : order) {
        SCOPED_TRACE(says);
        const std::size_t at = said.find(says);
        ASSERT_NE(at, std::string::npos) << said;
        EXPECT_GT(at, after);
        after = at;
    }
}

// At most eight named, a long word cut short, and lines broken at blanks
// alone within a box's width, so that it fits a box on a 640 x 480 screen
// and no switch is broken.
TEST(WriteWarning, IsOneTextThatFitsASmallScreen) {
    const std::string all =
        WarningFor("/opacty=60 /fade=5000 /monitor=bogus /hotkey=ctrl+q+x /color=zz");
    const std::string many = WarningFor("a b c d e f g h i j " + std::string(500, 'x'));
    EXPECT_NE(many.find("\nh is not a switch"), std::string::npos);
    EXPECT_EQ(many.find("\ni is not a switch"), std::string::npos);
    EXPECT_NE(many.find("...and more."), std::string::npos);
    const std::string longWord = WarningFor(std::string(500, 'x'));
    EXPECT_NE(longWord.find(std::string(kLongestQuoted, 'x') + "... is not"), std::string::npos);
    const std::string longValues =
        WarningFor("/exclude=" + std::string(40, 'y') + ",, /hotkey=" + std::string(40, 'z') +
                   " /monitor=a-monitor-far-away");
    for (const std::string& text : {all, many, longWord, longValues}) {
        SCOPED_TRACE(text);
        EXPECT_LE(text.size(), 1000u);
        const std::vector<std::string> lines = LinesOf(text);
        EXPECT_LE(lines.size(), 24u);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), kLongestBoxLine) << lines[i];
            // A line that ends in a switch's name would break it from its value.
            if (!lines[i].empty()) {
                EXPECT_NE(lines[i].back(), '=') << lines[i];
            }
        }
    }
    for (const char* whole : {"/hotkey=ctrl+q+x is no key", "/monitor=bogus is not",
                              "/monitor=a-monitor-far-away is not"})
        EXPECT_NE((all + longValues).find(whole), std::string::npos) << whole;
}

// Values of every length up to the longest quoted: each line within the
// box's width, the indented ones too, wherever the blanks fall.
TEST(WriteWarning, EveryLineFitsTheBoxWhereverItBreaks) {
    for (std::size_t used = 1; used <= kLongestQuoted; ++used) {
        for (std::size_t unused = 1; unused <= kLongestQuoted; unused += 3) {
            const std::string text = WarningFor("/exclude=" + std::string(used, 'u') +
                                                " /exclude=" + std::string(unused, 'n') + " /" +
                                                std::string(used, 'x') + " /tray=on");
            const std::vector<std::string> lines = LinesOf(text);
            for (std::size_t i = 1; i < lines.size(); ++i) {  // the heading's is known
                ASSERT_LE(lines[i].size(), kLongestBoxLine) << text;
            }
        }
    }
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC2 ? 2
                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// A long word in another script is cut between its characters, however
// many bytes each takes, and the box is still UTF-8.
TEST(WriteWarning, ALongWordIsCutBetweenCharacters) {
    struct Row {
        const char* what;
        std::string word;
    };
    std::string cyrillic = "x", han, emoji = "/";
    for (int i = 0; i < 30; ++i) cyrillic += "\xD0\xB6";       // U+0436, two bytes
    for (int i = 0; i < 30; ++i) han += "\xE6\xBC\xA2";        // U+6F22, three
    for (int i = 0; i < 30; ++i) emoji += "\xF0\x9F\x8C\x99";  // U+1F319, four
    const Row rows[] = {{"two bytes each", cyrillic}, {"three", han}, {"four", emoji}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string text = WarningFor(row.word);
        EXPECT_TRUE(IsUtf8(text)) << text;
        const std::size_t cut = text.find("...");
        ASSERT_NE(cut, std::string::npos) << text;
        const std::size_t start = text.rfind('\n', cut) + 1;
        const std::string kept = text.substr(start, cut - start);
        EXPECT_EQ(row.word.rfind(kept, 0), 0u) << kept;
        EXPECT_GT(kept.size(), kLongestQuoted - 4);
        EXPECT_LE(kept.size(), kLongestQuoted);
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
                  "is not a switch; did you mean\n  /opacity=?,Velumbra,warning)",
                  "RunMessageLoop"}));
    // A key another program holds is the backdrop's to tell.
    FakePlatform held;
    held.commandLine = "/hotkey=ctrl+alt+b";
    held.hotKeyTaken = true;
    EXPECT_EQ(RunProgram(held.platform()), 0);
    EXPECT_EQ(held.CountOf("ShowBox(Velumbra runs, but some of its command line was not "
                           "used:\n\n/hotkey=ctrl+alt+b is held by another program\n  already:"),
              1u);
}

}  // namespace
}  // namespace velumbra
