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

// "IN" or "IN,OUT": none of either where the value is not one of these.
bool ReadFade(Text value, unsigned most, Settings& settings) {
    std::size_t comma = 0;
    while (comma < value.size && value.data[comma] != ',') ++comma;
    settings.fadeInMs = WholeNumber(Text{value.data, comma}, most);
    settings.fadeOutMs = comma < value.size ? WholeNumber(From(value, comma + 1), most) : 0;
    const bool taken = settings.fadeInMs != 0 && (comma == value.size || settings.fadeOutMs != 0);
    if (!taken) settings.fadeInMs = settings.fadeOutMs = 0;
    return taken;
}

// Every "/class=", each searched for just after the previous one's "=".
void ReadEveryList(Text arguments, Text name, SwitchReading& reading, NameList& list) {
    Text rest = arguments;
    while (FindAfterIgnoringCase(rest, name, rest)) {
        const Text value = OptionValue(rest, false);
        if (list.Add(value).emptyName && !reading.emptyName) {
            reading.emptyName = true;
            reading.written = value;
            reading.at = static_cast<std::size_t>(rest.data - arguments.data) - name.size;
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
        case SwitchId::Set: command.set = true; break;
        case SwitchId::Pause: command.pause = true; break;
        case SwitchId::Resume: command.resume = true; break;
        case SwitchId::Toggle: command.toggle = true; break;
        case SwitchId::Default: command.defaults = true; break;
        case SwitchId::Terminals: options.settings.terminals = true; break;
        case SwitchId::Tray: options.settings.tray = true; break;
        case SwitchId::Private: options.settings.keepOutOfCaptures = true; break;
        default: break;
    }
}

// A value: taken into the settings where it is one the switch takes.
bool TakeValue(SwitchId id, Text value, Settings& settings) {
    switch (ValueOf(id)) {
        case SwitchValue::Colour: {
            std::int32_t colour = 0;
            settings.hasColour = ParseColourText(value, colour);
            settings.colour = colour;
            return settings.hasColour && ClassifyColourValue(colour) != ColourKind::NoColour;
        }
        case SwitchValue::Monitor:
            settings.monitor = MonitorNamed(value);
            return settings.monitor != MonitorMode::Primary;
        case SwitchValue::Number:
            settings.opacityPercent = WholeNumber(value, kMostOpacityPercent);
            return settings.opacityPercent != 0;
        case SwitchValue::Fade: return ReadFade(value, kLongestFadeMs, settings);
        case SwitchValue::Key:
            return ReadKeyChord(value, id == SwitchId::Pin ? settings.pinKey : settings.pauseKey);
        case SwitchValue::Names: {
            NameList& list = *ListOf(id, settings);
            list.Clear();
            return !list.Add(value).emptyName;
        }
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

Options ReadOptions(Text arguments, const Settings* kept) {
    Options options;
    // The commands come first in the table: "/default" is known before the
    // first setting is read.
    bool keptCopied = false;
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        if (!keptCopied && i >= static_cast<std::size_t>(SwitchId::Terminals)) {
            keptCopied = true;
            if (kept != nullptr && !options.command.defaults) options.settings = *kept;
        }
        const auto id = static_cast<SwitchId>(i);
        const SwitchValue kind = ValueOf(id);
        const Text name = SwitchName(id);
        SwitchReading& reading = options.readings[i];
        const std::size_t at = FindIgnoringCase(arguments, name);
        if (at == kNotFound) continue;
        reading.given = true;
        reading.at = at;
        if (id == SwitchId::Class) {
            options.settings.classes.Clear();
            ReadEveryList(arguments, name, reading, options.settings.classes);
            continue;
        }
        if (kind == SwitchValue::None) {
            TakeSwitch(id, options);
            continue;
        }
        const std::size_t nameSize = name.size;
        const bool toEndOfLine = kind == SwitchValue::Colour;
        reading.written = OptionValue(From(arguments, at + nameSize), toEndOfLine);
        reading.refused = !TakeValue(id, reading.written, options.settings);
        reading.emptyName = kind == SwitchValue::Names && reading.refused;
        // "/color=" takes what follows it, a second one too.
        if (toEndOfLine) continue;
        const std::size_t again = FindIgnoringCase(From(arguments, at + nameSize), name);
        if (again == kNotFound) continue;
        reading.twice = true;
        reading.againAt = at + nameSize + again;
        reading.again = OptionValue(From(arguments, reading.againAt + nameSize), false);
    }
    return options;
}

}  // namespace velumbra
