#include "rules/switches.h"

namespace velumbra {

namespace {

// Every name, in the order of SwitchId, in one string where each is found
// by where it begins: a pointer each would cost more than the names. Each
// ends with a terminator; none begins with a digit, so no terminator runs
// into the name after it.
constexpr char kNames[] =
    "/r\0/rs\0/rh\0/close\0/?\0/set\0/pause\0/resume\0/toggle\0/default\0"
    "/terminals\0/color=\0/class=\0/exclude=\0/keep=\0/monitor=\0"
    "/opacity=\0/fade=\0/hotkey=\0/pin=\0/tray\0/private\0";

struct NameStarts {
    unsigned char at[kSwitchCount + 1];  // the last: just past the last name
};

constexpr NameStarts FindNameStarts() {
    NameStarts starts{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        starts.at[i] = static_cast<unsigned char>(at);
        while (kNames[at] != '\0') ++at;
        ++at;
    }
    starts.at[kSwitchCount] = static_cast<unsigned char>(at);
    return starts;
}

constexpr NameStarts kNameStarts = FindNameStarts();
static_assert(sizeof kNames < 256 && kNameStarts.at[kSwitchCount] == sizeof kNames - 1,
              "every switch has its name, and each begins within a byte's reach");

// For each problem from 1 on, what the value is not, then what a start does
// instead.
constexpr char kValueProblems[] =
    " is no colour (BBGGRR in hexadecimal)\0: the backdrop is black.\0"
    " is not console, all or others\0: it covers the primary screen.\0"
    " is not 1 to 99\0: the backdrop is opaque.\0"
    " is not 1 to 2000, or two joined by a comma\0: it shows and hides at once.\0"
    " is no key (one or more of ctrl, alt, shift and win, then a letter, a digit or F1 to "
    "F12, joined by +)\0: it runs on without a pause key.\0"
    " is no key (as for /hotkey=)\0: it runs on without a pin key.\0"
    "\0: it shows in them.\0";

}  // namespace

const Switch kSwitches[kSwitchCount] = {
    {SwitchValue::None, 0},     // /r
    {SwitchValue::None, 0},     // /rs
    {SwitchValue::None, 0},     // /rh
    {SwitchValue::None, 0},     // /close
    {SwitchValue::None, 0},     // /?
    {SwitchValue::None, 0},     // /set
    {SwitchValue::None, 0},     // /pause
    {SwitchValue::None, 0},     // /resume
    {SwitchValue::None, 0},     // /toggle
    {SwitchValue::None, 0},     // /default
    {SwitchValue::None, 0},     // /terminals
    {SwitchValue::Colour, 1},   // /color=
    {SwitchValue::Names, 0},    // /class=
    {SwitchValue::Names, 0},    // /exclude=
    {SwitchValue::Names, 0},    // /keep=
    {SwitchValue::Monitor, 2},  // /monitor=
    {SwitchValue::Number, 3},   // /opacity=
    {SwitchValue::Fade, 4},     // /fade=
    {SwitchValue::Key, 5},      // /hotkey=
    {SwitchValue::Key, 6},      // /pin=
    {SwitchValue::None, 0},     // /tray
    {SwitchValue::None, 7},     // /private
};

Text WrongValueText(const Switch& known) {
    return known.problem == 0 ? Text{} : TextAt(kValueProblems, 2u * (known.problem - 1u));
}

Text InsteadText(const Switch& known) {
    return known.problem == 0 ? Text{} : TextAt(kValueProblems, 2u * (known.problem - 1u) + 1u);
}

Text SwitchName(SwitchId id) {
    const auto i = static_cast<std::size_t>(id);
    return Text{kNames + kNameStarts.at[i],
                static_cast<std::size_t>(kNameStarts.at[i + 1] - kNameStarts.at[i] - 1)};
}

}  // namespace velumbra
