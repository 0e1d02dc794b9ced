// The switches of the command line, in one table: each one's name as batch
// files, shortcuts and scripts write it, the kind of value it takes, its
// limits, and what the warning says of a value it does not take. Names are
// in lower case, and are found in any letter case anywhere on the line,
// inside longer words too.
#pragma once

#include <cstddef>

namespace velumbra {

enum class SwitchId : unsigned char {
    // What a start does about a running instance.
    Remove,  // "/r", also inside "/rs", "/rh" and "/remove"
    RemoveSilent,
    RemoveHidden,
    Close,
    Help,
    // The settings.
    Terminals,
    Colour,
    Class,
    Exclude,
    Keep,
    Monitor,
    Opacity,
    Fade,
    HotKey,
    Count
};
constexpr std::size_t kSwitchCount = static_cast<std::size_t>(SwitchId::Count);

enum class SwitchValue : unsigned char {
    None,     // a switch alone
    Colour,   // hexadecimal, to the end of the line
    Names,    // names separated by commas
    Monitor,  // console, all or others
    Number,   // a whole number from 1 to most
    Key,      // modifiers and a key, joined by "+"
};

struct Switch {
    const char* name;
    SwitchValue value;
    unsigned most;  // a Number's limit
    // What the warning says of a value the switch does not take, and what a
    // start does instead.
    const char* wrong;
    const char* instead;
};

// The table, in the order of SwitchId.
extern const Switch kSwitches[kSwitchCount];

inline const Switch& SwitchOf(SwitchId id) { return kSwitches[static_cast<std::size_t>(id)]; }

// Where a value's limits are named besides the table.
constexpr unsigned kMostOpacityPercent = 99;
constexpr unsigned kLongestFadeMs = 2000;

}  // namespace velumbra
