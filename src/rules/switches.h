// The switches of the command line, in one list: each one's name as batch
// files, shortcuts and scripts write it, the kind of value it takes, and
// what the warning says of a value it does not take and what a start does
// instead. A new switch is one row. Names are in lower case, and are found
// in any letter case anywhere on the line, inside longer words too.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

// The limits of the values that are numbers.
constexpr unsigned kMostOpacityPercent = 99;
constexpr unsigned kLongestFadeMs = 2000;

// ROW(Id, name, kind of value, what a wrong value is not, what a start does
// instead). The commands come first: "/default" is known before the first
// setting is read, and "/resume" (which holds "/r") before the close.
#define VELUMBRA_SWITCHES(ROW)                                                                  \
    /* What a start does about a running instance. */                                           \
    ROW(Remove, "/r", None, "", "") /* also inside "/rs", "/rh" and "/remove" */                \
    ROW(RemoveSilent, "/rs", None, "", "")                                                      \
    ROW(RemoveHidden, "/rh", None, "", "")                                                      \
    ROW(Close, "/close", None, "", "")                                                          \
    ROW(Help, "/?", None, "", "")                                                               \
    /* Commands to the running instance, which take precedence over the close. */               \
    ROW(Set, "/set", None, "", "")                                                              \
    ROW(Pause, "/pause", None, "", "")                                                          \
    ROW(Resume, "/resume", None, "", "")                                                        \
    ROW(Toggle, "/toggle", None, "", "")                                                        \
    /* With "/set": every setting first back to how a plain start has it. */                    \
    ROW(Default, "/default", None, "", "")                                                      \
    /* The settings. */                                                                         \
    ROW(Terminals, "/terminals", None, "", "")                                                  \
    ROW(Colour, "/color=", Colour, " is no colour (BBGGRR in hexadecimal)",                     \
        ": the backdrop is black.")                                                             \
    ROW(Class, "/class=", Names, "", "")                                                        \
    ROW(Exclude, "/exclude=", Names, "", "")                                                    \
    ROW(Keep, "/keep=", Names, "", "")                                                          \
    ROW(Monitor, "/monitor=", Monitor, " is not console, all or others",                        \
        ": it covers the primary screen.")                                                      \
    ROW(Opacity, "/opacity=", Number, " is not 1 to 99", ": the backdrop is opaque.")           \
    ROW(Fade, "/fade=", Fade, " is not 1 to 2000, or two joined by a comma",                    \
        ": it shows and hides at once.")                                                        \
    ROW(HotKey, "/hotkey=", Key,                                                                \
        " is no key (one or more of ctrl, alt, shift and win, then a letter, a digit or F1 to " \
        "F12, joined by +)",                                                                    \
        ": it runs on without a pause key.")                                                    \
    ROW(Pin, "/pin=", Key, " is no key (as for /hotkey=)", ": it runs on without a pin key.")   \
    ROW(Tray, "/tray", None, "", "")                                                            \
    ROW(Private, "/private", None, "", ": it shows in them.")

enum class SwitchId : unsigned char {
#define VELUMBRA_SWITCH_ID(id, name, kind, wrong, instead) id,
    VELUMBRA_SWITCHES(VELUMBRA_SWITCH_ID)
#undef VELUMBRA_SWITCH_ID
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

SwitchValue ValueOf(SwitchId id);
// Its name, as the line writes it; terminated, so also a C string.
Text SwitchName(SwitchId id);
// What the warning says of a value the switch does not take, and what a
// start does instead; empty where there is none to tell.
Text WrongValueText(SwitchId id);
Text InsteadText(SwitchId id);

}  // namespace velumbra
