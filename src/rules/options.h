// The one reading of the command line: every switch and option, taken from
// the argument text once at the start.
#pragma once

#include <cstdint>

#include "base/text.h"
#include "rules/hot_key.h"

namespace velumbra {

enum class MonitorMode {
    Primary,  // the primary screen (no "/monitor=", or another value)
    Console,  // "/monitor=console": the monitor that holds the window in front
    All,      // "/monitor=all": the whole virtual screen
    Others,   // "/monitor=others": every monitor but the one that holds it
};

constexpr unsigned kMostOpacityPercent = 99;
constexpr unsigned kLongestFadeMs = 2000;

// No window class has a longer name, so a longer "/class=" name never matches.
constexpr std::size_t kLongestClassName = 256;
// How many "/class=" names are kept; further ones are passed over.
constexpr std::size_t kMostClassNames = 64;

// The names of a list, with their letter case as written, in order: window
// classes, and program names (ending in ".exe", in any case).
struct ClassList {
    Text names[kMostClassNames];
    std::size_t count = 0;
    // "*" among them: every application window counts, not one class.
    bool anyWindow = false;
    bool namesPrograms = false;  // a program name among them
};

// Switches are found anywhere on the line, in any letter case, also inside
// longer words. The texts point into the argument text, which lives as long
// as the process does.
struct Options {
    bool close = false;      // "/r": close a running instance
    bool closeOnly = false;  // "/close": close it silently, and never start
    bool silent = false;     // "/rs" or "/rh": ...without the report
    bool help = false;       // "/?": show the switches and end
    bool terminals = false;  // "/terminals": today's terminals count as consoles
    // "/color=": the colour, when its text reads as one.
    bool hasColour = false;
    std::int32_t colour = 0;
    ClassList classes;  // every "/class=" option's names
    ClassList exclude;  // "/exclude=": windows that never count, and hide the backdrop
    ClassList keep;     // "/keep=": windows that leave the backdrop as it is
    MonitorMode monitor = MonitorMode::Primary;
    // "/opacity=": the percentage of the screen the backdrop covers, 1 to
    // kMostOpacityPercent; 0: opaque.
    unsigned opacityPercent = 0;
    // "/fade=": how long each show fades in, 1 to 2000 ms; 0: no fade.
    unsigned fadeMs = 0;
    // "/hotkey=": the key that pauses and resumes it.
    HotKey hotKey;
};

// "/color=" takes everything after it to the end of the line. A "/class="
// list runs to the first blank or tab, its names separated by commas; empty
// names, and names longer than any class name, are passed over. Every
// "/class=" counts, also one inside another's list. "/exclude=" and "/keep="
// take lists as "/class=" does. "/exclude=", "/keep=", "/monitor=",
// "/opacity=", "/fade=" and "/hotkey=" take the value up to the next blank
// or tab; only the first of each counts, and a value that is not one of theirs counts as
// none (a "/hotkey=" value is kept, for the box that says so). A double
// quote ends every value, "/color=" too, and is never part of one; a value
// that begins with one runs to the next and may hold blanks
// (/class="Window Class").
Options ReadOptions(Text arguments);

// An option's value, from rest just after its "=", as ReadOptions takes it.
Text OptionValue(Text rest, bool toEndOfLine);
// A value of digits alone as a number from 1 to most, leading zeros
// allowed; 0 for anything else.
unsigned WholeNumber(Text value, unsigned most);

}  // namespace velumbra
