// The one reading of the command line: every switch and option, taken from
// the argument text once at the start.
#pragma once

#include "platform/text.h"

namespace velumbra {

enum class MonitorMode {
    Primary,  // the primary screen (no "/monitor=", or another value)
    Console,  // "/monitor=console": the monitor that holds the console in front
    All,      // "/monitor=all": the whole virtual screen
};

// Switches are found anywhere on the line, in any letter case, also inside
// longer words. The texts point into the argument text, which lives as long
// as the process does.
struct Options {
    bool close = false;      // "/r": close a running instance
    bool silent = false;     // "/rs" or "/rh": ...without the report
    bool help = false;       // "/?": show the switches and end
    bool terminals = false;  // "/terminals": today's terminals count as consoles
    bool colourGiven = false;
    Text colourText;    // everything after the first "/color=", to the end of the line
    Text classOptions;  // the line from the first "/class=" on, as written; empty: none
    MonitorMode monitor = MonitorMode::Primary;
};

Options ReadOptions(Text arguments);

// Walks the names of every "/class=" option in turn, with their letter case
// as written. A list runs to the first blank or tab, its names are separated
// by commas; empty names, and names longer than any class name, are passed
// over.
class ClassOptionNames {
public:
    explicit ClassOptionNames(Text classOptions) : rest_(classOptions) {}
    bool Next(Text& name);

private:
    Text rest_;  // the line after the last "/class=" found
    Text list_;  // what is left of that option's list
    bool inList_ = false;
};

}  // namespace velumbra
