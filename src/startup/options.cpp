#include "startup/options.h"

#include "platform/constants.h"

namespace velumbra {

namespace {

bool Has(Text arguments, const char* lowerCaseSwitch) {
    return ContainsIgnoringCase(arguments, MakeText(lowerCaseSwitch));
}

// The text just after the first occurrence of option; false when none.
bool After(Text arguments, const char* option, Text& rest) {
    const Text name = MakeText(option);
    const std::size_t at = FindIgnoringCase(arguments, name);
    if (at == 0) return false;
    rest = TailFrom(arguments, at + name.size);
    return true;
}

MonitorMode ReadMonitorMode(Text arguments) {
    Text rest;
    if (!After(arguments, kMonitorOption, rest)) return MonitorMode::Primary;
    const Text value = UpToBlank(rest);
    if (EqualsIgnoringCase(value, MakeText(kMonitorConsole))) return MonitorMode::Console;
    if (EqualsIgnoringCase(value, MakeText(kMonitorAll))) return MonitorMode::All;
    return MonitorMode::Primary;
}

}  // namespace

Options ReadOptions(Text arguments) {
    Options options;
    options.close = Has(arguments, kSwitchRemove);
    options.silent = Has(arguments, kSwitchRemoveSilent) || Has(arguments, kSwitchRemoveHidden);
    options.help = Has(arguments, kSwitchHelp);
    options.terminals = Has(arguments, kSwitchTerminals);
    options.colourGiven = After(arguments, kColourOption, options.colourText);
    const std::size_t classes = FindIgnoringCase(arguments, MakeText(kClassOption));
    if (classes != 0) options.classOptions = TailFrom(arguments, classes);
    options.monitor = ReadMonitorMode(arguments);
    return options;
}

bool ClassOptionNames::Next(Text& name) {
    for (;;) {
        if (!inList_) {
            if (!After(rest_, kClassOption, rest_)) return false;
            list_ = UpToBlank(rest_);
            inList_ = true;
        }
        std::size_t size = 0;
        while (size < list_.size && list_.data[size] != kClassNameSeparator) ++size;
        const Text candidate{list_.data, size};
        if (size < list_.size) {
            list_ = Text{list_.data + size + 1, list_.size - size - 1};
        } else {
            inList_ = false;
        }
        if (candidate.size > 0 && candidate.size <= kLongestClassName) {
            name = candidate;
            return true;
        }
    }
}

}  // namespace velumbra
