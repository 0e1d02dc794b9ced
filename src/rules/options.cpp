#include "rules/options.h"

#include "rules/colour.h"

namespace velumbra {

namespace {

constexpr char kQuote = '"';
constexpr const char kMonitorConsole[] = "console";
constexpr const char kMonitorAll[] = "all";
constexpr const char kMonitorOthers[] = "others";

MonitorMode MonitorNamed(Text value) {
    if (EqualsIgnoringCase(value, MakeText(kMonitorConsole))) return MonitorMode::Console;
    if (EqualsIgnoringCase(value, MakeText(kMonitorAll))) return MonitorMode::All;
    if (EqualsIgnoringCase(value, MakeText(kMonitorOthers))) return MonitorMode::Others;
    return MonitorMode::Primary;
}

NameList* ListOf(SwitchId id, Settings& settings) {
    switch (id) {
        case SwitchId::Class: return &settings.classes;
        case SwitchId::Exclude: return &settings.exclude;
        case SwitchId::Keep: return &settings.keep;
        default: return nullptr;
    }
}

// Every "/class=", each searched for just after the previous one's "=".
void ReadEveryList(Text arguments, const Switch& names, SwitchReading& reading, NameList& list) {
    Text rest = arguments;
    while (FindAfterIgnoringCase(rest, MakeText(names.name), rest)) {
        const Text value = OptionValue(rest, false);
        if (list.Add(value).emptyName && !reading.emptyName) {
            reading.emptyName = true;
            reading.written = value;
            reading.at =
                static_cast<std::size_t>(rest.data - arguments.data) - MakeText(names.name).size;
        }
    }
}

// A switch alone: what it asks for.
void TakeSwitch(SwitchId id, Options& options) {
    Command& command = options.command;
    switch (id) {
        case SwitchId::Remove: command.close = true; break;
        case SwitchId::RemoveSilent:
        case SwitchId::RemoveHidden: command.silent = true; break;
        case SwitchId::Close: command.closeOnly = true; break;
        case SwitchId::Help: command.help = true; break;
        case SwitchId::Terminals: options.settings.terminals = true; break;
        default: break;
    }
}

// A value: taken into the settings where it is one the switch takes.
bool TakeValue(SwitchId id, const Switch& known, Text value, Settings& settings) {
    switch (known.value) {
        case SwitchValue::Colour: {
            std::int32_t colour = 0;
            settings.hasColour = ParseColourText(value, colour);
            settings.colour = colour;
            return settings.hasColour && ClassifyColourValue(colour) != ColourKind::NoColour;
        }
        case SwitchValue::Monitor:
            settings.monitor = MonitorNamed(value);
            return settings.monitor != MonitorMode::Primary;
        case SwitchValue::Number: {
            const unsigned number = WholeNumber(value, known.most);
            (id == SwitchId::Opacity ? settings.opacityPercent : settings.fadeMs) = number;
            return number != 0;
        }
        case SwitchValue::Key: return ReadKeyChord(value, settings.pauseKey);
        case SwitchValue::Names: return !ListOf(id, settings)->Add(value).emptyName;
        case SwitchValue::None: break;
    }
    return true;
}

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
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        const Switch& known = kSwitches[i];
        SwitchReading& reading = options.readings[i];
        const std::size_t at = FindIgnoringCase(arguments, MakeText(known.name));
        if (at == kNotFound) continue;
        reading.given = true;
        reading.at = at;
        if (id == SwitchId::Class) {
            ReadEveryList(arguments, known, reading, options.settings.classes);
            continue;
        }
        if (known.value == SwitchValue::None) {
            TakeSwitch(id, options);
            continue;
        }
        reading.written = OptionValue(From(arguments, at + MakeText(known.name).size),
                                      known.value == SwitchValue::Colour);
        reading.taken = TakeValue(id, known, reading.written, options.settings);
        reading.emptyName = known.value == SwitchValue::Names && !reading.taken;
    }
    return options;
}

}  // namespace velumbra
