// The one reading of the command line: every switch and option.
#include "rules/line/options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/line/list_names.h"

namespace velumbra {
namespace {

const char* Name(MonitorMode mode) {
    switch (mode) {
        case MonitorMode::Primary: return "primary";
        case MonitorMode::Console: return "console";
        case MonitorMode::All: return "all";
        case MonitorMode::Others: return "others";
    }
    return "?";
}

std::string ClassNames(const Options& options) { return Names(options.settings.classes); }

// The colour as hex text, "-" for none.
std::string Colour(const Options& options) {
    if (!options.settings.hasColour) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(options.settings.colour));
    return text;
}

// One row per line: what each switch and option reads as. colour "-" means
// no colour: none given, or a text that is no colour value. "/r", "/rs",
// "/rh" and "/color=" are found anywhere, inside longer words too; every
// other switch only as a whole word.
TEST(ReadOptions, FindsEverySwitchInAnyCaseTheClosesAndTheColourAnywhere) {
    struct Row {
        const char* line;
        bool close, silent, help, terminals;
        const char* colour;
        const char* classes;
        MonitorMode monitor;
    };
    const auto P = MonitorMode::Primary;
    const auto C = MonitorMode::Console;
    const auto A = MonitorMode::All;
    const Row rows[] = {
        {"", false, false, false, false, "-", "", P},
        // Each switch alone, and in other letter cases.
        {"/r", true, false, false, false, "-", "", P},
        {"/R", true, false, false, false, "-", "", P},
        {"/rs", true, true, false, false, "-", "", P},
        {"/RH", true, true, false, false, "-", "", P},
        {"/remove", true, false, false, false, "-", "", P},
        {"/?", false, false, true, false, "-", "", P},
        {"/terminals", false, false, false, true, "-", "", P},
        {"/TERMINALS", false, false, false, true, "-", "", P},
        {"/Terminals/x", false, false, false, false, "-", "", P},
        {"/color=ff", false, false, false, false, "0xff", "", P},
        {"/COLOR=FF0000", false, false, false, false, "0xff0000", "", P},
        {"/color=", false, false, false, false, "-", "", P},
        {"/class=Foo", false, false, false, false, "-", "Foo", P},
        {"/CLASS=Foo", false, false, false, false, "-", "Foo", P},
        {"/monitor=console", false, false, false, false, "-", "", C},
        {"/Monitor=Console", false, false, false, false, "-", "", C},
        {"/monitor=ALL", false, false, false, false, "-", "", A},
        {"/monitor=others", false, false, false, false, "-", "", MonitorMode::Others},
        {"/Monitor=OTHERS", false, false, false, false, "-", "", MonitorMode::Others},
        {"/monitor=other", false, false, false, false, "-", "", P},
        // Mixed, and inside longer words.
        {"/terminals /rs /class=mintty", true, true, false, true, "-", "mintty", P},
        {"x/terminalsy", false, false, false, false, "-", "", P},
        {"/terminalsy", false, false, false, false, "-", "", P},
        {"/r /rh /?", true, true, true, false, "-", "", P},
        {"a/?b", false, false, false, false, "-", "", P},
        {"x/color=ff", false, false, false, false, "0xff", "", P},
        {"x/removex", true, false, false, false, "-", "", P},
        // "/resume" holds "/r", and is no close.
        {"/resume", false, false, false, false, "-", "", P},
        {"/resume /rs", true, true, false, false, "-", "", P},
        // "/color=" takes everything after it, which is then no colour; switches
        // after it still count.
        {"/color=ff /terminals", false, false, false, true, "-", "", P},
        {"/color=ff /class=Foo", false, false, false, false, "-", "Foo", P},
        {"/color=ff /color=00", false, false, false, false, "-", "", P},
        {"/color=ff /monitor=all", false, false, false, false, "-", "", A},
        // A "/class=" name holding "/r" is a name, and a close request too.
        {"/class=a/rb", true, false, false, false, "-", "a/rb", P},
        // The monitor value ends at a blank or tab; only the first counts.
        {"/monitor=console\t/x", false, false, false, false, "-", "", C},
        {"/monitor=consoles", false, false, false, false, "-", "", P},
        {"/monitor=", false, false, false, false, "-", "", P},
        {"/monitor= all", false, false, false, false, "-", "", P},
        {"/monitor=primary /monitor=all", false, false, false, false, "-", "", P},
        {"/monitor=all/", false, false, false, false, "-", "", P},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.line + "\"");
        const Options options = ReadOptions(MakeText(row.line));
        EXPECT_EQ(options.command.close, row.close);
        EXPECT_EQ(options.command.silent, row.silent);
        EXPECT_EQ(options.command.help, row.help);
        EXPECT_EQ(options.settings.terminals, row.terminals);
        EXPECT_EQ(Colour(options), row.colour);
        EXPECT_EQ(ClassNames(options), row.classes);
        EXPECT_STREQ(Name(options.settings.monitor), Name(row.monitor));
    }
}

TEST(ReadOptions, TakesClassNamesAsWrittenUpToABlank) {
    const std::string longest(kLongestClassName, 'x');
    const std::string tooLong(kLongestClassName + 1, 'y');
    struct Row {
        std::string line;
        std::string names;
    };
    const Row rows[] = {
        {"/class=Foo,Bar", "Foo|Bar"},
        {"/class=Foo,Bar /r", "Foo|Bar"},
        {"/class=Foo\tBar", "Foo"},
        {"/class=,Foo,,Bar,", "Foo|Bar"},
        {"/class=", ""},
        {"/class= Foo", ""},
        {"/class=Foo /class=Bar", "Foo|Bar"},
        {"/class=Foo /x /CLASS=Bar,Baz", "Foo|Bar|Baz"},
        {"/class=Foo /class=Foo", "Foo|Foo"},
        {"x/class=Foo", ""},
        {"/class=org.wezfurlong.wezterm", "org.wezfurlong.wezterm"},
        {"/class=CASCADIA_HOSTING_WINDOW_CLASS", "CASCADIA_HOSTING_WINDOW_CLASS"},
        {"/class=" + longest, longest},
        {"/class=" + tooLong + ",Foo", "Foo"},
        // Another "/class=" inside a list is no switch: part of the name.
        {"/class=a/class=b", "a/class=b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line.substr(0, 40));
        EXPECT_EQ(ClassNames(ReadOptions(MakeText(row.line.c_str()))), row.names);
    }
}

// "/opacity=" and "/fade=": a whole number in range, up to a blank or tab,
// the first of each; anything else is none (0).
// "/exclude=" and "/keep=": lists as "/class=" takes them, the first of each
// alone; a name that ends in ".exe" names a program.
TEST(ReadOptions, TakesTheFirstExcludeAndKeepListsAndSeesProgramNames) {
    struct Row {
        const char* line;
        const char* classes;
        const char* exclude;
        const char* keep;
        bool classesNamePrograms, excludeNamesPrograms, keepNamesPrograms;
    };
    const Row rows[] = {
        {"", "", "", "", false, false, false},
        {"/exclude=vlc.exe,Chrome_WidgetWin_1", "", "vlc.exe|Chrome_WidgetWin_1", "", false, true,
         false},
        {"/keep=osk.exe /keep=Palette", "", "", "osk.exe", false, false, true},
        {"/EXCLUDE=A /exclude=B /Keep=\"A Class,C\"", "", "A", "A Class|C", false, false, false},
        {"/class=*,WindowsTerminal.exe /exclude=vlc.exe /keep=osk.exe", "WindowsTerminal.exe",
         "vlc.exe", "osk.exe", true, true, true},
        {"/class=Code.EXE", "Code.EXE", "", "", true, false, false},
        {"/class=.exe,exe,Code.ex", ".exe|exe|Code.ex", "", "", false, false, false},
        {"/exclude=", "", "", "", false, false, false},
        // Neither list is a "/class=" list.
        {"/keep=Foo", "", "", "Foo", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Options options = ReadOptions(MakeText(row.line));
        EXPECT_EQ(Names(options.settings.classes), row.classes);
        EXPECT_EQ(Names(options.settings.exclude), row.exclude);
        EXPECT_EQ(Names(options.settings.keep), row.keep);
        EXPECT_EQ(options.settings.classes.namesPrograms, row.classesNamePrograms);
        EXPECT_EQ(options.settings.exclude.namesPrograms, row.excludeNamesPrograms);
        EXPECT_EQ(options.settings.keep.namesPrograms, row.keepNamesPrograms);
    }
}

TEST(ReadOptions, TakesOpacityAndFadeAsWholeNumbersInRange) {
    struct Row {
        const char* line;
        unsigned opacity;
        unsigned fade;
    };
    const Row rows[] = {
        {"", 0, 0},
        {"/opacity=1", 1, 0},
        {"/opacity=99", 99, 0},
        {"/opacity=0", 0, 0},
        {"/opacity=100", 0, 0},
        {"/opacity=101", 0, 0},
        {"/opacity=050", 50, 0},
        {"/opacity=0000000060", 60, 0},
        {"/opacity=99999999999999999999", 0, 0},
        {"/opacity=", 0, 0},
        {"/opacity= 60", 0, 0},
        {"/opacity=6x", 0, 0},
        {"/opacity=-5", 0, 0},
        {"/opacity=60%", 0, 0},
        {"/Opacity=60", 60, 0},
        {"/opacity=60\t/x", 60, 0},
        {"/opacity=60 /opacity=70", 60, 0},
        {"/opacity=x /opacity=70", 0, 0},
        {"/color=ff /opacity=60", 60, 0},
        {"/fade=1", 0, 1},
        {"/fade=2000", 0, 2000},
        {"/fade=2001", 0, 0},
        {"/fade=0", 0, 0},
        {"/fade=0250", 0, 250},
        {"/fade=", 0, 0},
        {"/fade=abc", 0, 0},
        {"/FADE=150", 0, 150},
        {"/fade=150 /fade=300", 0, 150},
        {"/terminals /opacity=70 /fade=150", 70, 150},
        {"/color=ff /fade=150 /opacity=70", 70, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.line + "\"");
        const Options options = ReadOptions(MakeText(row.line));
        EXPECT_EQ(options.settings.opacityPercent, row.opacity);
        EXPECT_EQ(options.settings.fadeInMs, row.fade);
    }
}

// A double quote ends a value as a blank does and is never part of it,
// "/color=" too; a value that begins with one runs to the next and may hold
// blanks. Switches are found as ever.
TEST(ReadOptions, ReadsQuotedValues) {
    struct Row {
        const char* line;
        const char* colour;
        const char* classes;
        MonitorMode monitor;
        unsigned opacity;
    };
    const auto P = MonitorMode::Primary;
    const Row rows[] = {
        // The colour: two quotes, one, quotes around the whole switch, in
        // the middle, empty.
        {"/color=\"ff0000\"", "0xff0000", "", P, 0},
        {"\"/color=ff0000\"", "0xff0000", "", P, 0},
        {"/terminals \"/color=ff0000\"", "0xff0000", "", P, 0},
        {"/color=\"ff0000", "0xff0000", "", P, 0},
        {"/color=ff0000\"", "0xff0000", "", P, 0},
        {"/color=ff\"00", "0xff", "", P, 0},
        {"/color=\"ff0000\" /x", "0xff0000", "", P, 0},
        {"/color=\"\"", "-", "", P, 0},
        {"/color=\" ff\"", "-", "", P, 0},
        {"/color=\"ff 00\"", "-", "", P, 0},
        // Class names with blanks, quoted; a quote ends an unquoted one.
        {"/class=\"Window Class\"", "-", "Window Class", P, 0},
        {"/class=\"A B,C D\" /class=E", "-", "A B|C D|E", P, 0},
        // A switch quoted whole, as cmd passes "/class=A Class": its value
        // runs to the word's end.
        {"\"/class=Window Class\"", "-", "Window Class", P, 0},
        {"\"/class=A Class,B C\" /terminals", "-", "A Class|B C", P, 0},
        {"\"/exclude=Two Words\"", "-", "", P, 0},
        {"/class=Foo\"Bar", "-", "Foo", P, 0},
        {"/class=\"Foo", "-", "Foo", P, 0},
        {"/class=\"\"", "-", "", P, 0},
        {"/class=\"", "-", "", P, 0},
        // The other values.
        {"/monitor=\"console\"", "-", "", MonitorMode::Console, 0},
        {"\"/monitor=all\"", "-", "", MonitorMode::All, 0},
        {"/opacity=\"60\"", "-", "", P, 60},
        {"\"/opacity=60\" \"/color=ff\"", "0xff", "", P, 60},
        {"/opacity=6\"0", "-", "", P, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Options options = ReadOptions(MakeText(row.line));
        EXPECT_EQ(Colour(options), row.colour);
        EXPECT_EQ(ClassNames(options), row.classes);
        EXPECT_STREQ(Name(options.settings.monitor), Name(row.monitor));
        EXPECT_EQ(options.settings.opacityPercent, row.opacity);
    }
    const Options key = ReadOptions(MakeText("/hotkey=\"ctrl+alt+b\" \"/rs\""));
    const SwitchReading& written = key.Reading(SwitchId::HotKey);
    EXPECT_TRUE(key.settings.Key(KeyUse::Pause).Named());
    EXPECT_EQ(std::string(written.written.data, written.written.size), "ctrl+alt+b");
    EXPECT_TRUE(key.command.close && key.command.silent);
}

// Each setting takes "=off", each key "=none" too: at a start what a start
// without it has, and in "/set" the way to set that one thing as a plain
// start has it.
TEST(ReadOptions, SwitchesOneThingOffWithOffOrNone) {
    const Settings kept = ReadOptions(MakeText("/tray /private /terminals /hotkey=ctrl+alt+b "
                                               "/pin=ctrl+alt+p /opacity=60 /fade=100,200 "
                                               "/monitor=all /group /fullscreen=HIDE "
                                               "/darker=ctrl+down /lighter=ctrl+up /peek=alt+home"))
                              .settings;
    ASSERT_TRUE(kept.group && kept.fullScreenHides);
    for (const KeyChord& key : kept.keys) ASSERT_TRUE(key.Named());
    const Options off = ReadOptions(MakeText("/set /TRAY=off /private=OFF /terminals=off "
                                             "/hotkey=none /pin=NONE /opacity=off /fade=off "
                                             "/monitor=primary /group=off /fullscreen=off "
                                             "/darker=none /lighter=none /peek=none"),
                                    &kept);
    EXPECT_FALSE(off.settings.tray || off.settings.keepOutOfCaptures || off.settings.terminals ||
                 off.settings.group || off.settings.fullScreenHides);
    for (const KeyChord& key : off.settings.keys) EXPECT_FALSE(key.Named());
    EXPECT_EQ(off.settings.opacityPercent + off.settings.fadeInMs + off.settings.fadeOutMs, 0u);
    EXPECT_STREQ(Name(off.settings.monitor), "primary");
    for (std::size_t i = 0; i < kSwitchCount; ++i) EXPECT_FALSE(off.readings[i].refused) << i;
    // Only the one named: the rest kept.
    const Options one = ReadOptions(MakeText("/set /tray=off"), &kept);
    EXPECT_FALSE(one.settings.tray);
    EXPECT_TRUE(one.settings.keepOutOfCaptures && one.settings.Key(KeyUse::Pause).Named());
    // "=off" for every setting, the keys, the monitor, the colour and the
    // lists too.
    const Settings coloured =
        ReadOptions(MakeText("/class=A,B /exclude=C /keep=D /color=ff")).settings;
    const Options offToo = ReadOptions(
        MakeText("/set /hotkey=off /monitor=OFF /class=off /exclude=off /keep=off /color=off"),
        &kept);
    for (std::size_t i = 0; i < kSwitchCount; ++i) EXPECT_FALSE(offToo.readings[i].refused) << i;
    EXPECT_FALSE(offToo.settings.Key(KeyUse::Pause).Named());
    EXPECT_STREQ(Name(offToo.settings.monitor), "primary");
    const Options listsOff =
        ReadOptions(MakeText("/set /class=off /exclude=off /keep=off /color=off"), &coloured);
    EXPECT_TRUE(listsOff.settings.classes.Empty() && listsOff.settings.exclude.Empty() &&
                listsOff.settings.keep.Empty() && !listsOff.settings.hasColour);
    // A switch alone takes no other value: the switch, with a value it
    // does not take; a longer word is none.
    for (const char* line : {"/tray=on", "/tray=", "/terminals=none", "/group=on"}) {
        SCOPED_TRACE(line);
        const Options read = ReadOptions(MakeText(line));
        EXPECT_FALSE(read.settings.tray || read.settings.terminals || read.settings.group);
        EXPECT_TRUE(read.Reading(SwitchId::Tray).refused ||
                    read.Reading(SwitchId::Terminals).refused ||
                    read.Reading(SwitchId::Group).refused);
    }
    EXPECT_FALSE(ReadOptions(MakeText("/trays")).Reading(SwitchId::Tray).given);
    // "/fullscreen=" takes hide or off alone.
    for (const char* line :
         {"/fullscreen=", "/fullscreen=on", "/fullscreen=hidden", "/fullscreen"}) {
        SCOPED_TRACE(line);
        const Options read = ReadOptions(MakeText(line));
        EXPECT_FALSE(read.settings.fullScreenHides);
        EXPECT_EQ(read.Reading(SwitchId::FullScreen).refused,
                  read.Reading(SwitchId::FullScreen).given);
    }
}

// Two key switches that name one key: the first on the line keeps it, and
// one on the line gives way to one kept.
TEST(ReadOptions, GivesAKeyToTheFirstSwitchThatNamesIt) {
    const Options two = ReadOptions(MakeText("/pin=ctrl+alt+b /hotkey=CTRL+ALT+B"));
    EXPECT_TRUE(two.settings.Key(KeyUse::Pin).Named());
    EXPECT_FALSE(two.settings.Key(KeyUse::Pause).Named());
    EXPECT_EQ(two.Reading(SwitchId::HotKey).sameKeyAs, SwitchId::Pin);
    EXPECT_EQ(two.Reading(SwitchId::Pin).sameKeyAs, SwitchId::Count);
    const Settings kept = ReadOptions(MakeText("/hotkey=ctrl+alt+b")).settings;
    const Options live = ReadOptions(MakeText("/set /pin=ctrl+alt+b"), &kept);
    EXPECT_TRUE(live.settings.Key(KeyUse::Pause).Named());
    EXPECT_FALSE(live.settings.Key(KeyUse::Pin).Named());
    EXPECT_EQ(live.Reading(SwitchId::Pin).sameKeyAs, SwitchId::HotKey);
    const Options moved = ReadOptions(MakeText("/set /hotkey=none /pin=ctrl+alt+b"), &kept);
    EXPECT_TRUE(moved.settings.Key(KeyUse::Pin).Named());
}

}  // namespace
}  // namespace velumbra
