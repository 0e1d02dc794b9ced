#include "rules/line/options.h"

#include "rules/line/colour.h"
#include "rules/line/command_line.h"

namespace velumbra {

namespace {

constexpr char kQuote = '"';
constexpr char kValueJoin = '=';
// The values of "/monitor=", in the order of MonitorMode.
constexpr char kMonitorModes[] = "primary\0console\0all\0others\0";
// What turns a setting off, and a key switch's key.
constexpr const char kOff[] = "off";
constexpr const char kNone[] = "none";
constexpr const char kHide[] = "hide";
// The one word that holds "/r" and closes nothing.
constexpr const char kResume[] = "/resume";

bool Is(Text value, const char* lowerCase) {
    return EqualsIgnoringCase(value, MakeText(lowerCase));
}

// "primary" is what a start without the switch covers: taken, as the way to
// have it again.
bool ReadMonitor(Text value, MonitorMode& mode) {
    const std::size_t index = IndexIn(kMonitorModes, value);
    if (index > static_cast<std::size_t>(MonitorMode::Others)) return false;
    mode = static_cast<MonitorMode>(index);
    return true;
}

NameList* ListOf(SwitchId id, Settings& settings) {
    switch (id) {
        case SwitchId::Class: return &settings.classes;
        case SwitchId::Exclude: return &settings.exclude;
        case SwitchId::Keep: return &settings.keep;
        default: return nullptr;
    }
}

KeyChord* KeyOf(SwitchId id, Settings& settings) {
    KeyUse use = KeyUse::Pause;
    KeyOfSwitch(id, use);
    return &settings.keys[IndexOf(use)];
}

bool* FlagOf(SwitchId id, Settings& settings) {
    switch (id) {
        case SwitchId::Terminals: return &settings.terminals;
        case SwitchId::Tray: return &settings.tray;
        case SwitchId::Private: return &settings.keepOutOfCaptures;
        case SwitchId::Follow: return &settings.follow;
        default: return &settings.group;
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

// A command: what it asks for, and whether it is one more than the line gave
// (the closes count as one, as do the help words and the stop words).
void TakeCommand(SwitchId id, Command& command) {
    if (id == SwitchId::RemoveSilent || id == SwitchId::RemoveHidden) command.silent = true;
    bool* flag = nullptr;
    switch (CommandOf(id)) {
        case SwitchId::Remove: flag = &command.close; break;
        case SwitchId::Close: flag = &command.closeOnly; break;
        case SwitchId::Help: flag = &command.help; break;
        case SwitchId::Stop: flag = &command.stop; break;
        case SwitchId::Set: flag = &command.set; break;
        case SwitchId::Pause: flag = &command.pause; break;
        case SwitchId::Resume: flag = &command.resume; break;
        case SwitchId::Toggle: flag = &command.toggle; break;
        case SwitchId::Default: command.defaults = true; return;
        default: return;
    }
    if (!*flag) ++command.count;
    *flag = true;
}

// A setting's value: taken where it is one the switch takes. Every setting
// is first as a plain start has it, and "off" leaves it so.
bool TakeValue(SwitchId id, Text value, Settings& settings) {
    const bool off = Is(value, kOff);
    switch (ValueOf(id)) {
        case SwitchValue::Colour: {
            std::int32_t colour = 0;
            settings.hasColour = !off && ParseColourText(value, colour);
            settings.colour = colour;
            return off ||
                   (settings.hasColour && ClassifyColourValue(colour) != ColourKind::NoColour);
        }
        case SwitchValue::Monitor:
            settings.monitor = MonitorMode::Primary;
            return off || ReadMonitor(value, settings.monitor);
        case SwitchValue::Number:
            settings.opacityPercent = off ? 0 : WholeNumber(value, kMostOpacityPercent);
            return off || settings.opacityPercent != 0;
        case SwitchValue::Fade:
            settings.fadeInMs = settings.fadeOutMs = 0;
            return off || ReadFade(value, kLongestFadeMs, settings);
        case SwitchValue::Key: {
            KeyChord& key = *KeyOf(id, settings);
            key = KeyChord{};
            return off || Is(value, kNone) || ReadKeyChord(value, key);
        }
        case SwitchValue::Names: {
            NameList& list = *ListOf(id, settings);
            list.Clear();
            return off || !list.Add(value).emptyName;
        }
        case SwitchValue::FullScreen:
            settings.fullScreenHides = Is(value, kHide);
            return off || settings.fullScreenHides;
        case SwitchValue::None: {
            // Given alone, or "=off"; any other value is none it takes.
            *FlagOf(id, settings) = value.size == 0;
            return value.size == 0 || Is(From(value, 1), kOff);
        }
    }
    return true;
}

// Where a switch is on the line: the first counts, a later one is told.
bool NoteGiven(SwitchReading& reading, std::size_t at, Text value) {
    if (!reading.given) {
        reading.given = true;
        reading.at = at;
        reading.written = value;
        return true;
    }
    if (!reading.twice) {
        reading.twice = true;
        reading.againAt = at;
        reading.again = value;
    }
    return false;
}

// "/r", "/rs" and "/rh", anywhere on the line, as a start before any other
// looks for them: in every word but "/resume", inside longer words too. A
// word that is one of them whole is no longer one.
void ReadCloses(Text arguments, Options& options) {
    const SwitchId closes[] = {SwitchId::Remove, SwitchId::RemoveSilent, SwitchId::RemoveHidden};
    bool whole = false;
    Text word;
    std::size_t at = 0;
    for (std::size_t position = 0; NextWord(arguments, position, word, at);) {
        word = Unquoted(word);
        if (Is(word, kResume)) continue;
        for (const SwitchId id : closes) {
            const std::size_t found = FindIgnoringCase(word, SwitchName(id));
            if (found == kNotFound) continue;
            whole = whole || EqualsIgnoringCase(word, SwitchName(id));
            SwitchReading& reading = options.readings[static_cast<std::size_t>(id)];
            if (reading.given) continue;
            reading.given = true;
            reading.at = at + found;
            reading.written = word;
            TakeCommand(id, options.command);
        }
    }
    SwitchReading& remove = options.readings[static_cast<std::size_t>(SwitchId::Remove)];
    remove.insideWord = remove.given && !whole;
}

// "/color=", anywhere on the line; its value runs to the end of it.
void ReadColour(Text arguments, Options& options) {
    const SwitchId id = SwitchId::Colour;
    SwitchReading& reading = options.readings[static_cast<std::size_t>(id)];
    const Text name = SwitchName(id);
    const std::size_t at = FindIgnoringCase(arguments, name);
    if (at == kNotFound) return;
    NoteGiven(reading, at, OptionValue(From(arguments, at + name.size), true));
    reading.refused = !TakeValue(id, reading.written, options.settings);
}

// The key switches: a key another one names is none. Of two on the line the
// later one gives way, and one on the line to a kept one.
void DropSameKeys(Options& options) {
    for (std::size_t use = 0; use < kKeyUses; ++use) {
        const SwitchId id = SwitchOfKey(KeyUseAt(use));
        SwitchReading& reading = options.readings[static_cast<std::size_t>(id)];
        KeyChord& key = options.settings.keys[use];
        if (!key.Named()) continue;
        for (std::size_t otherUse = 0; otherUse < kKeyUses; ++otherUse) {
            const SwitchId other = SwitchOfKey(KeyUseAt(otherUse));
            const SwitchReading& theirs = options.Reading(other);
            const KeyChord& otherKey = options.settings.keys[otherUse];
            if (other == id || !otherKey.Named() || !SameKey(otherKey, key)) continue;
            const bool givesWay = reading.given && (!theirs.given || theirs.at < reading.at);
            if (!givesWay) continue;
            reading.sameKeyAs = other;
            key = KeyChord{};
            break;
        }
    }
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

bool ReadSwitchWord(Text word, SwitchId& id, Text& value) {
    // Quoted whole ("/class=A Class" in cmd), its value runs to its end.
    const bool quotedWhole = word.size != 0 && word.data[0] == kQuote;
    word = Unquoted(word);
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto each = static_cast<SwitchId>(i);
        if (FoundAnywhere(each)) continue;
        const Text name = SwitchName(each);
        if (word.size < name.size || !EqualsIgnoringCase(Text{word.data, name.size}, name))
            continue;
        const Text rest = From(word, name.size);
        if (ValueOf(each) != SwitchValue::None) {
            id = each;
            value = OptionValue(rest, quotedWhole);
            return true;
        }
        // A switch alone, or a setting alone with a value ("=off").
        if (rest.size == 0 || (TakesOff(each) && rest.data[0] == kValueJoin)) {
            id = each;
            value = rest;
            return true;
        }
    }
    return false;
}

Options ReadOptions(Text arguments, const Settings* kept) {
    Options options;
    ReadCloses(arguments, options);
    // The other commands, and "/default", before any setting: a setting the
    // line does not name is kept only without "/default".
    Text word, value;
    std::size_t at = 0;
    SwitchId id = SwitchId::Count;
    for (std::size_t position = 0; NextWord(arguments, position, word, at);) {
        if (!ReadSwitchWord(word, id, value) || PartOf(id) == SwitchPart::Setting) continue;
        if (NoteGiven(options.readings[static_cast<std::size_t>(id)], at, value))
            TakeCommand(id, options.command);
    }
    if (kept != nullptr && !options.command.defaults) options.settings = *kept;
    ReadColour(arguments, options);
    for (std::size_t position = 0; NextWord(arguments, position, word, at);) {
        if (!ReadSwitchWord(word, id, value) || PartOf(id) != SwitchPart::Setting) continue;
        SwitchReading& reading = options.readings[static_cast<std::size_t>(id)];
        if (id == SwitchId::Class) {
            // Every one counts, each adding its names; the first list stands
            // in place of any kept.
            if (!reading.given || Is(value, kOff)) options.settings.classes.Clear();
            NoteGiven(reading, at, value);
            if (Is(value, kOff)) continue;
            if (options.settings.classes.Add(value).emptyName && !reading.emptyName) {
                reading.emptyName = true;
                reading.written = value;
                reading.at = at;
            }
            continue;
        }
        if (!NoteGiven(reading, at, value)) continue;
        reading.refused = !TakeValue(id, value, options.settings);
        reading.emptyName = ValueOf(id) == SwitchValue::Names && reading.refused;
    }
    // "/class=" given more than once is no problem: every one counts.
    options.readings[static_cast<std::size_t>(SwitchId::Class)].twice = false;
    DropSameKeys(options);
    return options;
}

}  // namespace velumbra
