#include "rules/options.h"

#include "rules/colour.h"
#include "rules/program_names.h"

namespace velumbra {

namespace {

constexpr const char kSwitchRemove[] = "/r";
constexpr const char kSwitchRemoveSilent[] = "/rs";
constexpr const char kSwitchRemoveHidden[] = "/rh";
constexpr const char kSwitchHelp[] = "/?";
constexpr const char kSwitchTerminals[] = "/terminals";
constexpr const char kColourOption[] = "/color=";
constexpr const char kClassOption[] = "/class=";
constexpr char kClassNameSeparator = ',';
constexpr const char kAnyWindow[] = "*";
constexpr const char kMonitorOption[] = "/monitor=";
constexpr const char kMonitorConsole[] = "console";
constexpr const char kMonitorAll[] = "all";
constexpr const char kMonitorOthers[] = "others";
constexpr const char kExcludeOption[] = "/exclude=";
constexpr const char kKeepOption[] = "/keep=";
constexpr const char kOpacityOption[] = "/opacity=";
constexpr unsigned kMostOpacityPercent = 99;
constexpr const char kFadeOption[] = "/fade=";
constexpr unsigned kLongestFadeMs = 2000;
constexpr const char kHotKeyOption[] = "/hotkey=";

bool Has(Text arguments, const char* lowerCaseSwitch) {
    return ContainsIgnoringCase(arguments, MakeText(lowerCaseSwitch));
}

bool After(Text arguments, const char* option, Text& rest) {
    return FindAfterIgnoringCase(arguments, MakeText(option), rest);
}

constexpr char kQuote = '"';

// An option's value, from just after its "=". One that begins with a double
// quote runs to the next one (or the end of the line) and may hold blanks;
// any other ends at a double quote, and, unless it runs to the end of the
// line, at a blank or tab. The quotes are never part of it.
Text ValueOf(Text rest, bool toEndOfLine = false) {
    std::size_t from = 0;
    const bool quoted = rest.size > 0 && rest.data[0] == kQuote;
    if (quoted) from = 1;
    std::size_t end = from;
    while (end < rest.size && rest.data[end] != kQuote &&
           (quoted || toEndOfLine || !IsBlank(rest.data[end])))
        ++end;
    return Text{rest.data + from, end - from};
}

MonitorMode ReadMonitorMode(Text arguments) {
    Text rest;
    if (!After(arguments, kMonitorOption, rest)) return MonitorMode::Primary;
    const Text value = ValueOf(rest);
    if (EqualsIgnoringCase(value, MakeText(kMonitorConsole))) return MonitorMode::Console;
    if (EqualsIgnoringCase(value, MakeText(kMonitorAll))) return MonitorMode::All;
    if (EqualsIgnoringCase(value, MakeText(kMonitorOthers))) return MonitorMode::Others;
    return MonitorMode::Primary;
}

// The value of option as a whole number from 1 to most: digits alone, up to
// the next blank or tab, leading zeros allowed; 0 for anything else.
unsigned ReadWholeNumber(Text arguments, const char* option, unsigned most) {
    Text rest;
    if (!After(arguments, option, rest)) return 0;
    const Text value = ValueOf(rest);
    if (value.size == 0) return 0;
    unsigned number = 0;
    for (std::size_t i = 0; i < value.size; ++i) {
        const char c = value.data[i];
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<unsigned>(c - '0');
        if (number > most) return 0;
    }
    return number;
}

void AddClassName(Text name, ClassList& classes) {
    if (Equals(name, MakeText(kAnyWindow))) {
        classes.anyWindow = true;
        return;
    }
    if (name.size == 0 || name.size > kLongestClassName) return;
    if (classes.count == kMostClassNames) return;
    classes.names[classes.count++] = name;
    if (IsProgramName(name)) classes.namesPrograms = true;
}

void AddClassNames(Text list, ClassList& classes) {
    for (;;) {
        std::size_t size = 0;
        while (size < list.size && list.data[size] != kClassNameSeparator) ++size;
        AddClassName(Text{list.data, size}, classes);
        if (size == list.size) return;
        list = From(list, size + 1);
    }
}

ClassList ReadClassNames(Text arguments) {
    ClassList classes;
    Text rest = arguments;
    while (After(rest, kClassOption, rest)) AddClassNames(ValueOf(rest), classes);
    return classes;
}

// The first of the option alone.
ClassList ReadFirstList(Text arguments, const char* option) {
    ClassList names;
    Text rest;
    if (After(arguments, option, rest)) AddClassNames(ValueOf(rest), names);
    return names;
}

}  // namespace

Options ReadOptions(Text arguments) {
    Options options;
    options.close = Has(arguments, kSwitchRemove);
    options.silent = Has(arguments, kSwitchRemoveSilent) || Has(arguments, kSwitchRemoveHidden);
    options.help = Has(arguments, kSwitchHelp);
    options.terminals = Has(arguments, kSwitchTerminals);
    Text colourText;
    if (After(arguments, kColourOption, colourText))
        options.hasColour = ParseColourText(ValueOf(colourText, true), options.colour);
    options.classes = ReadClassNames(arguments);
    options.exclude = ReadFirstList(arguments, kExcludeOption);
    options.keep = ReadFirstList(arguments, kKeepOption);
    options.monitor = ReadMonitorMode(arguments);
    options.opacityPercent = ReadWholeNumber(arguments, kOpacityOption, kMostOpacityPercent);
    options.fadeMs = ReadWholeNumber(arguments, kFadeOption, kLongestFadeMs);
    Text hotKey;
    if (After(arguments, kHotKeyOption, hotKey)) options.hotKey = ReadHotKey(ValueOf(hotKey));
    return options;
}

}  // namespace velumbra
