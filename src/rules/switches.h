// The switches of the command line, in one table: each one's name as batch
// files, shortcuts and scripts write it, the kind of value it takes, its
// limits, and what the warning says of a value it does not take. Names are
// in lower case, and are found in any letter case anywhere on the line,
// inside longer words too.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

enum class SwitchId : unsigned char {
    // What a start does about a running instance.
    Remove,  // "/r", also inside "/rs", "/rh" and "/remove"
    RemoveSilent,
    RemoveHidden,
    Close,
    Help,
    // Commands to the running instance, which take precedence: "/resume"
    // holds "/r", and closes nothing.
    Set,
    Pause,
    Resume,
    Toggle,
    Default,  // with "/set": every setting first back to how a plain start has it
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
    Pin,
    Tray,
    Private,
    Count
};
constexpr std::size_t kSwitchCount = static_cast<std::size_t>(SwitchId::Count);

enum class SwitchValue : unsigned char {
    None,     // a switch alone
    Colour,   // hexadecimal, to the end of the line
    Names,    // names separated by commas
    Monitor,  // console, all or others
    Number,   // a whole number from 1 to kMostOpacityPercent
    Fade,     // one from 1 to kLongestFadeMs, or two joined by a comma
    Key,      // modifiers and a key, joined by "+"
};

struct Switch {
    SwitchValue value;
    // What the warning says of a value the switch does not take, and what
    // a start does instead: the texts from 1 on; 0: none to tell.
    unsigned char problem;
};

// The table, in the order of SwitchId.
extern const Switch kSwitches[kSwitchCount];

inline const Switch& SwitchOf(SwitchId id) { return kSwitches[static_cast<std::size_t>(id)]; }
Text WrongValueText(const Switch& known);
Text InsteadText(const Switch& known);
// Its name, as the line writes it; terminated, so also a C string.
Text SwitchName(SwitchId id);

// The limits of the values that are numbers.
constexpr unsigned kMostOpacityPercent = 99;
constexpr unsigned kLongestFadeMs = 2000;

}  // namespace velumbra
