#include "rules/switches.h"

namespace velumbra {

const Switch kSwitches[kSwitchCount] = {
    {"/r", SwitchValue::None, 0, nullptr, nullptr},
    {"/rs", SwitchValue::None, 0, nullptr, nullptr},
    {"/rh", SwitchValue::None, 0, nullptr, nullptr},
    {"/close", SwitchValue::None, 0, nullptr, nullptr},
    {"/?", SwitchValue::None, 0, nullptr, nullptr},
    {"/terminals", SwitchValue::None, 0, nullptr, nullptr},
    {"/color=", SwitchValue::Colour, 0, " is no colour (BBGGRR in hexadecimal)",
     ": the backdrop is black."},
    {"/class=", SwitchValue::Names, 0, nullptr, nullptr},
    {"/exclude=", SwitchValue::Names, 0, nullptr, nullptr},
    {"/keep=", SwitchValue::Names, 0, nullptr, nullptr},
    {"/monitor=", SwitchValue::Monitor, 0, " is not console, all or others",
     ": it covers the primary screen."},
    {"/opacity=", SwitchValue::Number, kMostOpacityPercent, " is not 1 to 99",
     ": the backdrop is opaque."},
    {"/fade=", SwitchValue::Number, kLongestFadeMs, " is not 1 to 2000", ": it shows at once."},
    {"/hotkey=", SwitchValue::Key, 0, nullptr, nullptr},
};

}  // namespace velumbra
