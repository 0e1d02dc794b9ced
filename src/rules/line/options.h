// The one reading of the command line: it walks the table of switches once,
// takes what each one says, and records what was written and whether it
// was taken, for the warning.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "rules/keys/hot_key.h"
#include "rules/keys/key_uses.h"
#include "rules/line/name_list.h"
#include "rules/line/switches.h"

namespace velumbra {

// In the order of its values as the line writes them (rules/line/options.cpp).
enum class MonitorMode {
    Primary,  // the primary screen (no "/monitor=", or another value)
    Console,  // "/monitor=console": the monitor that holds the window in front
    All,      // "/monitor=all": the whole virtual screen
    Others,   // "/monitor=others": every monitor but the one that holds it
};

// What the program works with while it runs: the value of every setting,
// held whole (nothing in it points into a line).
struct Settings {
    // Which windows count, hide the backdrop or leave it as it is.
    bool terminals = false;  // "/terminals": today's terminals count as consoles
    NameList classes;        // every "/class=" list's names
    NameList exclude;        // "/exclude=": windows that never count, and hide the backdrop
    NameList keep;           // "/keep=": windows that leave the backdrop as it is
    // How it looks and what it covers.
    // "/color=": the colour, where its text reads as one.
    bool hasColour = false;
    std::int32_t colour = 0;
    MonitorMode monitor = MonitorMode::Primary;
    // "/opacity=": the percentage of the screen the backdrop covers, 1 to
    // kMostOpacityPercent; 0: opaque.
    unsigned opacityPercent = 0;
    // "/fade=IN,OUT": how long each show fades in and each hide fades out,
    // 1 to kLongestFadeMs; 0: none (no fade out without a fade in).
    unsigned fadeInMs = 0;
    unsigned fadeOutMs = 0;
    // "/private": kept out of screen captures, where Windows can.
    bool keepOutOfCaptures = false;
    // "/group": the other windows of the program of the window it lies
    // behind stay lit with it.
    bool group = false;
    // "/follow": a shown backdrop moves behind each window that counts as
    // it comes to the front, so that only the one in front is lit.
    bool follow = false;
    // "/fullscreen=hide": hidden while the window in front is full screen.
    bool fullScreenHides = false;
    // Its keys ("/hotkey=", "/pin=", "/darker=", "/lighter=", "/peek="; none
    // where invalid) and its icon.
    KeyChord keys[kKeyUses];
    const KeyChord& Key(KeyUse use) const { return keys[IndexOf(use)]; }
    bool tray = false;  // "/tray": an icon in the notification area
};

// What the line asks this start to do: one command at most.
struct Command {
    bool close = false;      // "/r": close a running instance
    bool closeOnly = false;  // "/close": close it silently, and never start
    bool silent = false;     // "/rs" or "/rh": ...without the report
    bool help = false;       // "/?", "/help", "-?", "-h", "--help": show the switches and end
    bool stop = false;       // "/stop", "/quit", "/exit": start nothing, and point to "/close"
    // To the running instance, which takes them at once: "/set" the
    // settings the line names ("/default": every other back to a plain
    // start's), "/pause", "/resume" and "/toggle" what the pause key does.
    bool set = false;
    bool pause = false;
    bool resume = false;
    bool toggle = false;
    bool defaults = false;
    // The commands the line gives, each of the closes, the help words and
    // the stop words counted once: more than one is refused whole.
    unsigned count = 0;
    bool ToRunningOne() const { return set || pause || resume || toggle; }
};

// What the reading found of one switch: the first one on the line counts.
struct SwitchReading {
    bool given = false;      // on the line
    bool refused = false;    // its value was not one it takes
    bool emptyName = false;  // a list held an empty name
    std::size_t at = 0;      // where it was found
    // Its value as written: the first one's, or for "/class=" the first
    // list that held an empty name. It points into the line, which lives as
    // long as the reading is used.
    Text written;
    // Given again after the first (but "/class=", each of which counts):
    // where, and the value, which does not count.
    bool twice = false;
    std::size_t againAt = 0;
    Text again;
    // "/r", "/rs" and "/rh": found only inside a longer word ("/reset").
    bool insideWord = false;
    // A key another key switch names too ("/pin=" the pause key): that
    // switch, whose key it stays; this one runs without it.
    SwitchId sameKeyAs = SwitchId::Count;
};

struct Options {
    Command command;
    SwitchReading readings[kSwitchCount];
    Settings settings;

    const SwitchReading& Reading(SwitchId id) const {
        return readings[static_cast<std::size_t>(id)];
    }
};

// Each switch is a whole word, one with a value up to its "=": the value is
// the rest of the word. "/r", "/rs", "/rh" are found anywhere ("/resume"
// is no "/r"), and "/color=" too, whose value runs to the end of the line.
// A names list's names are separated by commas. Every "/class=" counts; of
// every other switch only the first counts, and a value that is not one of
// its own counts as none. A double quote ends every value, "/color=" too,
// and is never part of one; a value that begins with one runs to the next
// and may hold blanks (/class="Window Class"), as may the value of a switch
// quoted whole ("/class=Window Class"). "off" sets any setting as a plain
// start has it. A key that another key switch names (the other given
// earlier on the line, or kept) is none.
// kept: the settings a setting the line does not name keeps ("/set"); none,
// or with "/default" on the line, a plain start's.
Options ReadOptions(Text arguments, const Settings* kept = nullptr);

// The switch a whole word of the line is, and its value (what follows the
// name of one that takes a value; "off" after the "=" of one that turns
// something on); false for a word that is none of the switches found as
// words.
bool ReadSwitchWord(Text word, SwitchId& id, Text& value);

// An option's value, from rest just after its "=", as ReadOptions takes it.
Text OptionValue(Text rest, bool toEndOfLine);
// A value of digits alone as a number from 1 to most, leading zeros
// allowed; 0 for anything else.
unsigned WholeNumber(Text value, unsigned most);

}  // namespace velumbra
