// The switches and options of the command line, as Velumbra looks for them:
// in lower case, found in any letter case anywhere on the line. Batch files,
// shortcuts and scripts are written with them.
#pragma once

namespace velumbra {

constexpr const char kSwitchRemove[] = "/r";  // also inside "/rs", "/rh", "/remove"
constexpr const char kSwitchRemoveSilent[] = "/rs";
constexpr const char kSwitchRemoveHidden[] = "/rh";
constexpr const char kSwitchClose[] = "/close";
constexpr const char kSwitchHelp[] = "/?";
constexpr const char kSwitchTerminals[] = "/terminals";
constexpr const char kColourOption[] = "/color=";
constexpr const char kClassOption[] = "/class=";
constexpr const char kExcludeOption[] = "/exclude=";
constexpr const char kKeepOption[] = "/keep=";
constexpr const char kMonitorOption[] = "/monitor=";
constexpr const char kOpacityOption[] = "/opacity=";
constexpr const char kFadeOption[] = "/fade=";
constexpr const char kHotKeyOption[] = "/hotkey=";

// Every one of them: a word that holds none of these is no switch.
constexpr const char* kEverySwitch[] = {
    kSwitchRemove,  kSwitchClose, kSwitchHelp,    kSwitchTerminals, kColourOption, kClassOption,
    kExcludeOption, kKeepOption,  kMonitorOption, kOpacityOption,   kFadeOption,   kHotKeyOption,
};

}  // namespace velumbra
