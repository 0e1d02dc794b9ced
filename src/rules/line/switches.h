// The switches of the command line, in one list: each one's name as batch
// files, shortcuts and scripts write it, the kind of value it takes, its
// part on the line, and what the warning says of a value it does not take
// and what a start does instead. A new switch is one row. Names are in lower
// case and found in any letter case, each as a whole word of the line (one
// with a value up to its "="), but for "/r", "/rs", "/rh" and "/color=",
// which are found anywhere on it, inside longer words too.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

// The limits of the values that are numbers.
constexpr unsigned kMostOpacityPercent = 99;
constexpr unsigned kLongestFadeMs = 2000;

// ROW(Id, name, kind of value, part, what a wrong value is not, what a
// start does instead). The parts: Remove, the closes of a running instance
// (found anywhere); Command, what a start does instead of starting (one on
// a line); Default, with "/set"; Setting.
#define VELUMBRA_SWITCHES(ROW)                                                                  \
    ROW(Remove, "/r", None, Remove, "", "") /* also inside "/rs", "/rh" and "/remove" */        \
    ROW(RemoveSilent, "/rs", None, Remove, "", "")                                              \
    ROW(RemoveHidden, "/rh", None, Remove, "", "")                                              \
    ROW(Close, "/close", None, Command, "", "")                                                 \
    ROW(Help, "/?", None, Command, "", "")                                                      \
    ROW(HelpWord, "/help", None, Command, "", "")                                               \
    ROW(HelpDash, "-?", None, Command, "", "")                                                  \
    ROW(HelpLetter, "-h", None, Command, "", "")                                                \
    ROW(HelpLong, "--help", None, Command, "", "")                                              \
    ROW(HelpH, "/h", None, Command, "", "")                                                     \
    /* Words for closing that are not its switch: they start nothing. */                        \
    ROW(Stop, "/stop", None, Command, "", "")                                                   \
    ROW(Quit, "/quit", None, Command, "", "")                                                   \
    ROW(Exit, "/exit", None, Command, "", "")                                                   \
    /* Commands to the running instance. */                                                     \
    ROW(Set, "/set", None, Command, "", "")                                                     \
    ROW(Pause, "/pause", None, Command, "", "")                                                 \
    ROW(Resume, "/resume", None, Command, "", "")                                               \
    ROW(Toggle, "/toggle", None, Command, "", "")                                               \
    /* With "/set": every setting first back to how a plain start has it. */                    \
    ROW(Default, "/default", None, Default, "", "")                                             \
    /* The settings. Each takes "=off", which sets it as a plain start has it, */               \
    /* and each key "=none" too; a switch alone with another value is told as  */               \
    /* the first of them, "/terminals", is. */                                                  \
    ROW(Terminals, "/terminals", None, Setting, " is not the switch alone, or =off",            \
        ": it runs on without it.")                                                             \
    ROW(Colour, "/color=", Colour, Setting, " is no colour (BBGGRR in hexadecimal) or off",     \
        ": the backdrop is black.")                                                             \
    ROW(Class, "/class=", Names, Setting, "", "")                                               \
    ROW(Exclude, "/exclude=", Names, Setting, "", "")                                           \
    ROW(Keep, "/keep=", Names, Setting, "", "")                                                 \
    ROW(Monitor, "/monitor=", Monitor, Setting, " is not console, all, others, primary or off", \
        ": it covers the primary screen.")                                                      \
    ROW(Opacity, "/opacity=", Number, Setting, " is not 1 to 99 or off",                        \
        ": the backdrop is opaque.")                                                            \
    ROW(Fade, "/fade=", Fade, Setting, " is not 1 to 2000, two joined by a comma, or off",      \
        ": it shows and hides at once.")                                                        \
    /* The key switches (rules/keys/key_uses.h): a wrong key is told as for the first. */       \
    ROW(HotKey, "/hotkey=", Key, Setting, " is no key (see KEYS in velumbra /?), none or off",  \
        ": it runs on without a pause key.")                                                    \
    ROW(Pin, "/pin=", Key, Setting, "", ": it runs on without a pin key.")                      \
    ROW(Darker, "/darker=", Key, Setting, "", ": it runs on without a darker key.")             \
    ROW(Lighter, "/lighter=", Key, Setting, "", ": it runs on without a lighter key.")          \
    ROW(Peek, "/peek=", Key, Setting, "", ": it runs on without a peek key.")                   \
    ROW(Tray, "/tray", None, Setting, "", "")                                                   \
    ROW(Private, "/private", None, Setting, "", "")                                             \
    ROW(Group, "/group", None, Setting, "", "")                                                 \
    ROW(Follow, "/follow", None, Setting, "", "")                                               \
    ROW(FullScreen, "/fullscreen=", FullScreen, Setting, " is not hide or off",                 \
        ": a window full screen is treated as any other.")

enum class SwitchId : unsigned char {
#define VELUMBRA_SWITCH_ID(id, name, kind, part, wrong, instead) id,
    VELUMBRA_SWITCHES(VELUMBRA_SWITCH_ID)
#undef VELUMBRA_SWITCH_ID
        Count
};
constexpr std::size_t kSwitchCount = static_cast<std::size_t>(SwitchId::Count);

enum class SwitchValue : unsigned char {
    None,        // a switch alone, or "=off"
    Colour,      // hexadecimal, to the end of the line
    Names,       // names separated by commas
    Monitor,     // console, all or others
    Number,      // a whole number from 1 to kMostOpacityPercent, or off
    Fade,        // one from 1 to kLongestFadeMs, or two joined by a comma, or off
    Key,         // modifiers and a key, joined by "+", or none
    FullScreen,  // hide, or off
};

// A switch's part on the line.
enum class SwitchPart : unsigned char { Remove, Command, Default, Setting };

SwitchValue ValueOf(SwitchId id);
SwitchPart PartOf(SwitchId id);
// "/r", "/rs", "/rh" and "/color=": found anywhere on the line, inside
// longer words too; every other switch only as a whole word.
bool FoundAnywhere(SwitchId id);
// A setting that turns something on, and so takes "=off" too.
bool TakesOff(SwitchId id);
// The command a switch of part Remove or Command is one of: the closes are
// one ("/r"), the help words are one ("/?"), the stop words are one
// ("/stop"); every other its own.
SwitchId CommandOf(SwitchId id);
// Its name, as the line writes it; terminated, so also a C string.
Text SwitchName(SwitchId id);
// What the warning says of a value the switch does not take (of every key
// switch, as of "/hotkey="; of every switch alone, as of "/terminals"), and
// what a start does instead (of a switch alone, as of "/terminals"); empty
// where there is none to tell.
Text WrongValueText(SwitchId id);
Text InsteadText(SwitchId id);

}  // namespace velumbra
