// The one reading of the command line: it walks the table of switches once,
// takes what each one says, and records what was written and whether it
// was taken, for the warning.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "rules/hot_key.h"
#include "rules/name_list.h"
#include "rules/switches.h"

namespace velumbra {

enum class MonitorMode {
    Primary,  // the primary screen (no "/monitor=", or another value)
    Console,  // "/monitor=console": the monitor that holds the window in front
    All,      // "/monitor=all": the whole virtual screen
    Others,   // "/monitor=others": every monitor but the one that holds it
};

// What the program works with while it runs: the value of every setting,
// held whole (nothing in it points into a line).
struct Settings {
    bool terminals = false;  // "/terminals": today's terminals count as consoles
    // "/color=": the colour, where its text reads as one.
    bool hasColour = false;
    std::int32_t colour = 0;
    NameList classes;  // every "/class=" list's names
    NameList exclude;  // "/exclude=": windows that never count, and hide the backdrop
    NameList keep;     // "/keep=": windows that leave the backdrop as it is
    MonitorMode monitor = MonitorMode::Primary;
    // "/opacity=": the percentage of the screen the backdrop covers, 1 to
    // kMostOpacityPercent; 0: opaque.
    unsigned opacityPercent = 0;
    // "/fade=": how long each show fades in, 1 to kLongestFadeMs; 0: no fade.
    unsigned fadeMs = 0;
    // "/hotkey=": the key that pauses and resumes it; none where invalid.
    KeyChord pauseKey;
};

// What the line asks this start to do.
struct Command {
    bool close = false;      // "/r": close a running instance
    bool closeOnly = false;  // "/close": close it silently, and never start
    bool silent = false;     // "/rs" or "/rh": ...without the report
    bool help = false;       // "/?": show the switches and end
};

// What the reading found of one switch: the first one on the line counts.
struct SwitchReading {
    bool given = false;      // on the line
    bool taken = true;       // its value was one it takes
    bool emptyName = false;  // a list held an empty name
    std::size_t at = 0;      // where it was found
    // Its value as written: the first one's, or for "/class=" the first
    // list that held an empty name. It points into the line, which lives as
    // long as the reading is used.
    Text written;
};

struct Options {
    Command command;
    Settings settings;
    SwitchReading readings[kSwitchCount];

    const SwitchReading& Reading(SwitchId id) const {
        return readings[static_cast<std::size_t>(id)];
    }
};

// "/color=" takes everything after it to the end of the line. A names list
// runs to the first blank or tab, its names separated by commas. Every
// "/class=" counts, also one inside another's list; of every other switch
// only the first counts, and a value that is not one of its own counts as
// none. A double quote ends every value, "/color=" too, and is never part of
// one; a value that begins with one runs to the next and may hold blanks
// (/class="Window Class").
Options ReadOptions(Text arguments);

// An option's value, from rest just after its "=", as ReadOptions takes it.
Text OptionValue(Text rest, bool toEndOfLine);
// A value of digits alone as a number from 1 to most, leading zeros
// allowed; 0 for anything else.
unsigned WholeNumber(Text value, unsigned most);

}  // namespace velumbra
