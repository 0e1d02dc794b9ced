#include "rules/options.h"

#include "rules/colour.h"
#include "rules/program_names.h"
#include "rules/switches.h"

namespace velumbra {

namespace {

constexpr char kClassNameSeparator = ',';
constexpr const char kAnyWindow[] = "*";
constexpr const char kMonitorConsole[] = "console";
constexpr const char kMonitorAll[] = "all";
constexpr const char kMonitorOthers[] = "others";

bool Has(Text arguments, const char* lowerCaseSwitch) {
    return ContainsIgnoringCase(arguments, MakeText(lowerCaseSwitch));
}

bool After(Text arguments, const char* option, Text& rest) {
    return FindAfterIgnoringCase(arguments, MakeText(option), rest);
}

Text ValueOf(Text rest, bool toEndOfLine = false) { return OptionValue(rest, toEndOfLine); }

constexpr char kQuote = '"';

}  // namespace

Text OptionValue(Text rest, bool toEndOfLine) {
    std::size_t from = 0;
    const bool quoted = rest.size > 0 && rest.data[0] == kQuote;
    if (quoted) from = 1;
    std::size_t end = from;
    while (end < rest.size && rest.data[end] != kQuote &&
           (quoted || toEndOfLine || !IsBlank(rest.data[end])))
        ++end;
    return Text{rest.data + from, end - from};
}

namespace {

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
    return WholeNumber(ValueOf(rest), most);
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

unsigned WholeNumber(Text value, unsigned most) {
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

Options ReadOptions(Text arguments) {
    Options options;
    options.close = Has(arguments, kSwitchRemove);
    options.closeOnly = Has(arguments, kSwitchClose);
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
