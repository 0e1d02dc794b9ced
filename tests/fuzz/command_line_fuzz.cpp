// Fuzzes the whole way from the raw command line to what the program does
// with it: the argument text, the start-up decision against a running
// instance, the help, the stop words and one command at a time, the colour
// option, "/terminals", the "/class=", "/exclude=" and "/keep=" names,
// "/monitor=", "/opacity=", "/fade=" and the key switches. Each result is
// checked against the rules restated plainly here, not merely for crashes:
// "/r", "/rs", "/rh" and "/color=" are found anywhere, every other switch
// only as a whole word.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "fake_platform.h"
#include "help_text.h"
#include "rules/line/command_line.h"
#include "rules/line/command_message.h"
#include "rules/line/options.h"
#include "startup/startup.h"

namespace {

using velumbra::FakePlatform;

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The path is a quoted run (to the closing quote) or a run without blanks;
// the argument text is what follows, blanks before it skipped.
std::string ExpectedArguments(const std::string& raw) {
    std::size_t at = 0;
    while (at < raw.size() && IsBlank(raw[at])) ++at;
    if (at < raw.size() && raw[at] == '"') {
        const std::size_t close = raw.find('"', at + 1);
        at = close == std::string::npos ? raw.size() : close + 1;
    } else {
        while (at < raw.size() && !IsBlank(raw[at])) ++at;
    }
    while (at < raw.size() && IsBlank(raw[at])) ++at;
    return raw.substr(at);
}

// The value from just after an option's "=": a value that begins with a
// double quote runs to the next one, or the end; any other ends at a double
// quote, and at a blank or tab unless it runs to the end of the line.
std::string ValueAfter(const std::string& text, std::size_t from, bool toEndOfLine) {
    if (from < text.size() && text[from] == '"') {
        const std::size_t close = text.find('"', from + 1);
        return text.substr(from + 1,
                           close == std::string::npos ? std::string::npos : close - from - 1);
    }
    const std::size_t end = text.find_first_of(toEndOfLine ? "\"" : " \t\"", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "/color=" + one or more hex digits, then only blanks, to the end of the
// line or a double quote (or the quoted value); at most eight digits once
// leading zeros are dropped.
bool ExpectedColour(const std::string& lower, std::uint32_t& value) {
    const std::size_t option = lower.find("/color=");
    if (option == std::string::npos) return false;
    std::string text = ValueAfter(lower, option + 7, true);
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    if (text.empty() || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::string digits =
        firstSignificant == std::string::npos ? "0" : text.substr(firstSignificant);
    if (digits.size() > 8) return false;
    value = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    return true;
}

// The words of the line: blank-separated, a quoted run kept whole; each
// with where it begins.
std::vector<std::pair<std::size_t, std::string>> Words(const std::string& line) {
    std::vector<std::pair<std::size_t, std::string>> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) break;
        const std::size_t start = at;
        bool quoted = false;
        while (at < line.size() && (quoted || !IsBlank(line[at]))) {
            if (line[at] == '"') quoted = !quoted;
            ++at;
        }
        words.emplace_back(start, line.substr(start, at - start));
    }
    return words;
}

// A word as a switch is read: one quoted whole without its quotes.
std::string Unquoted(std::string word) {
    if (word.size() > 1 && word[0] == '"') {
        word.erase(0, 1);
        if (word.back() == '"') word.pop_back();
    }
    return word;
}

// Whether the word is that switch alone (any letter case), or one that
// turns something on with "=off".
bool IsWord(const std::string& word, const std::string& name, bool takesOff = false) {
    const std::string lower = Lower(Unquoted(word));
    return lower == name || (takesOff && lower == name + "=off");
}

// A switch quoted whole ("/class=A Class" in cmd): its value runs to the
// end of the word.
bool QuotedWhole(const std::string& word) { return !word.empty() && word[0] == '"'; }

// The value of the first word that begins with the option's name, or false.
bool FirstValue(const std::string& arguments, const std::string& option, std::string& value,
                std::size_t* at = nullptr) {
    for (const auto& word : Words(arguments)) {
        const std::string text = Unquoted(word.second);
        if (Lower(text).compare(0, option.size(), option) != 0) continue;
        value = ValueAfter(text, option.size(), QuotedWhole(word.second));
        if (at != nullptr) *at = word.first;
        return true;
    }
    return false;
}

// Each word that begins with "/class=" starts a list; its names are split
// at commas, as written, and the empty and over-long ones dropped; every
// other is kept. A name "*" is none of them: it makes every window count.
// A list "off" (any case) drops the names and "*" before it, adding none.
std::vector<std::string> ExpectedClassNames(const std::string& arguments, bool* anyWindow = nullptr,
                                            const std::string& optionName = "/class=",
                                            bool firstOnly = false) {
    std::vector<std::string> names;
    for (const auto& word : Words(arguments)) {
        const std::string text = Unquoted(word.second);
        if (Lower(text).compare(0, optionName.size(), optionName) != 0) continue;
        const std::string list = ValueAfter(text, optionName.size(), QuotedWhole(word.second));
        if (Lower(list) == "off") {
            names.clear();
            if (anyWindow != nullptr) *anyWindow = false;
            if (firstOnly) break;
            continue;
        }
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = list.find(',', start);
            const std::string name =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (name == "*") {
                if (anyWindow != nullptr) *anyWindow = true;
            } else if (!name.empty() && name.size() <= velumbra::kLongestClassName) {
                names.push_back(name);
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (firstOnly) break;
    }
    return names;
}

// The first "/monitor=" word's value, in any case.
velumbra::MonitorMode ExpectedMonitor(const std::string& arguments) {
    std::string value;
    if (!FirstValue(arguments, "/monitor=", value)) return velumbra::MonitorMode::Primary;
    value = Lower(value);
    if (value == "console") return velumbra::MonitorMode::Console;
    if (value == "all") return velumbra::MonitorMode::All;
    if (value == "others") return velumbra::MonitorMode::Others;
    return velumbra::MonitorMode::Primary;
}

// The value after the first such option, to a blank or tab: digits alone,
// read as a number from 1 to most; 0 for anything else.
// Digits alone, leading zeros allowed, from 1 to most; else 0.
unsigned NumberIn(std::string value, unsigned most) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return 0;
    value.erase(0, std::min(value.find_first_not_of('0'), value.size()));
    if (value.empty() || value.size() > 4) return 0;
    const unsigned number = static_cast<unsigned>(std::stoul(value));
    return number <= most ? number : 0;
}

unsigned ExpectedNumber(const std::string& arguments, const std::string& option, unsigned most) {
    std::string value;
    if (!FirstValue(arguments, option, value)) return 0;
    return NumberIn(value, most);
}

// "/fade=IN" or "/fade=IN,OUT", each 1 to 2000; neither where one is not.
std::pair<unsigned, unsigned> ExpectedFade(const std::string& arguments) {
    std::string value;
    if (!FirstValue(arguments, "/fade=", value)) return {0, 0};
    const std::size_t comma = value.find(',');
    const unsigned in = NumberIn(value.substr(0, comma), 2000);
    if (comma == std::string::npos) return {in, 0};
    const unsigned out = NumberIn(value.substr(comma + 1), 2000);
    return in != 0 && out != 0 ? std::make_pair(in, out) : std::make_pair(0u, 0u);
}

// "/hotkey=": the value after the first one, to a blank or tab, split at
// "+": distinct modifiers from ctrl, alt, shift and win, at least one, then
// a letter, a digit or f1 to f12. The modifiers' flags and the virtual key,
// or false.
bool ExpectedHotKey(const std::string& value, unsigned& modifiers, unsigned& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = value.find('+', start);
        parts.push_back(
            Lower(value.substr(start, plus == std::string::npos ? plus : plus - start)));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    if (parts.size() < 2) return false;
    modifiers = 0;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const unsigned flag = parts[i] == "alt"     ? 1u
                              : parts[i] == "ctrl"  ? 2u
                              : parts[i] == "shift" ? 4u
                              : parts[i] == "win"   ? 8u
                                                    : 0u;
        if (flag == 0 || (modifiers & flag) != 0) return false;
        modifiers |= flag;
    }
    const std::string& last = parts.back();
    const struct {
        const char* name;
        unsigned key;
    } named[] = {{"up", 0x26},    {"down", 0x28},   {"left", 0x25},     {"right", 0x27},
                 {"space", 0x20}, {"pageup", 0x21}, {"pagedown", 0x22}, {"home", 0x24},
                 {"end", 0x23},   {"insert", 0x2D}, {"delete", 0x2E},   {"plus", 0x6B},
                 {"minus", 0x6D}};
    for (const auto& one : named)
        if (last == one.name) {
            key = one.key;
            return true;
        }
    if (last.size() == 1 &&
        ((last[0] >= 'a' && last[0] <= 'z') || (last[0] >= '0' && last[0] <= '9'))) {
        key = static_cast<unsigned char>(last[0] >= 'a' ? last[0] - 'a' + 'A' : last[0]);
        return true;
    }
    for (unsigned n = 1; n <= 12; ++n)
        if (last == "f" + std::to_string(n)) {
            key = 0x70 + n - 1;
            return true;
        }
    return false;
}

// A list holds every name expected, in order, each program's known as one;
// only lists that run inside one another ("/class=a/class=b") can give more
// names than one line holds, and then it keeps as many as fit, from the
// first.
void RequireListed(const velumbra::NameList& list, const std::vector<std::string>& expected) {
    std::vector<std::string> listed;
    velumbra::NameList::Name name;
    for (std::size_t at = 0; list.Next(at, name);) {
        listed.emplace_back(name.text.data, name.text.size);
        const std::string lower = Lower(listed.back());
        Require(name.program ==
                (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".exe") == 0));
    }
    std::size_t text = 0;
    for (const std::string& each : expected) text += each.size() + 1;
    if (text <= velumbra::kLongestCommandLine) {
        Require(listed == expected);
        return;
    }
    Require(listed.size() <= expected.size() &&
            std::equal(listed.begin(), listed.end(), expected.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The system hands over a terminated text: it ends at the first NUL.
    std::string raw(reinterpret_cast<const char*>(data), size);
    raw = raw.substr(0, raw.find('\0'));

    const std::string arguments = velumbra::ArgumentText(raw.c_str());
    Require(arguments == ExpectedArguments(raw));
    const std::string lower = Lower(arguments);

    // The commands: the closes (anywhere, in every word but "/resume"), each
    // of the others as a word; the help words count as one, as do the stop
    // words.
    const std::vector<std::pair<std::size_t, std::string>> words = Words(arguments);
    bool closesFound = false, silentFound = false;
    for (const auto& word : words) {
        const std::string lowerWord = Lower(Unquoted(word.second));
        if (lowerWord == "/resume") continue;
        closesFound = closesFound || lowerWord.find("/r") != std::string::npos;
        silentFound = silentFound || lowerWord.find("/rs") != std::string::npos ||
                      lowerWord.find("/rh") != std::string::npos;
    }
    auto anyWord = [&](std::initializer_list<const char*> names) {
        for (const auto& word : words)
            for (const char* name : names)
                if (IsWord(word.second, name)) return true;
        return false;
    };
    const bool help = anyWord({"/?", "/help", "-?", "-h", "--help", "/h"});
    const bool stop = anyWord({"/stop", "/quit", "/exit"});
    const bool closeOnly = anyWord({"/close"});
    const bool set = anyWord({"/set"}), pause = anyWord({"/pause"}), resume = anyWord({"/resume"}),
               toggle = anyWord({"/toggle"});
    const int commands = closesFound + help + stop + closeOnly + set + pause + resume + toggle;
    {
        // Another instance is running: close it, report, or leave it alone;
        // with "/?" show the switches and touch nothing. "/close" closes it
        // without a report.
        FakePlatform os;
        os.commandLine = arguments;
        os.foundWindow = velumbra::Window(0x777);
        os.classNames[velumbra::Window(0x777)] = "VelumbraBackdrop";
        os.commandAnswer = velumbra::CommandAnswer(velumbra::kExitOk, 0);
        const int status = velumbra::RunProgram(os.platform());
        // Two commands, or a stop word: nothing done, not even a look, and a
        // box with status 3. With the help: the switches and nothing else.
        // A command to it is sent where the line has no problem (the peer
        // answers that it took it), and refused with a box and status 3
        // where it has one.
        const bool command = set || pause || resume || toggle;
        if (commands > 1 || stop) {
            Require(status == 3 && os.CountOf("ShowBox") == 1 && os.CountOf("FindWindowOf") == 0);
            Require(os.CountOf("SendCloseRequest") + os.CountOf("SendCommand") +
                        os.CountOf("Create") ==
                    0);
        } else if (command) {
            const bool sent = os.CountOf("SendCommand") == 1;
            Require(sent ? status == 0 && os.CountOf("ShowBox") == 0
                         : status == 3 && os.CountOf("ShowBox") == 1 &&
                               os.CountOf("FindWindowOf") == 0);
            Require(os.CountOf("SendCloseRequest") == 0 && os.CountOf("Create") == 0 &&
                    os.CountOf("RunMessageLoop") == 0);
        } else {
            Require(status == 0);
            const bool closes = !help && (closeOnly || closesFound);
            const bool silent = closeOnly || silentFound;
            Require(os.CountOf("FindWindowOf") == (help ? 0u : 1u));
            Require(os.CountOf("SendCloseRequest") == (closes ? 1u : 0u));
            // Each box titled "Velumbra": the report, the help, or for a
            // start it leaves alone the warning where its line has a problem.
            Require(os.CountOf("ShowBox(Previous instance removed,Velumbra,information)") ==
                    (closes && !silent ? 1u : 0u));
            Require(os.CountOf(std::string("ShowBox(") + velumbra::kHelpText +
                               ",Velumbra,information)") == (help ? 1u : 0u));
            if (help || closes)
                Require(os.CountOf("ShowBox") == (help || !silent ? 1u : 0u));
            else
                Require(os.CountOf("ShowBox") == os.CountOf("ShowBox(Velumbra runs already"));
            Require(os.CountOf("RunMessageLoop") == 0 && os.CountOf("Create") == 0);
        }
    }
    {
        FakePlatform os;
        os.commandLine = arguments;
        const velumbra::Options options =
            velumbra::ReadOptions(velumbra::MakeText(os.CommandLine()));
        const velumbra::Settings& settings = options.settings;
        velumbra::Backdrop backdrop(os.platform());
        Require(backdrop.Load(settings));
        std::uint32_t value = 0;
        const bool converts = ExpectedColour(lower, value);
        const auto colours = os.CallsStartingWith({"SetColour"});
        Require(colours.size() == (converts ? 1u : 0u));
        if (converts) Require(colours[0] == "SetColour(" + velumbra::Hex(value) + ")");
        Require(os.CountOf("ListenToShell") == 1);
        Require(os.calls.back() == "RequestTracking");

        // The first "/terminals" word says: on alone, off with "=off" or a
        // value it does not take.
        bool terminals = false;
        for (const auto& word : words) {
            const std::string lowerWord = Lower(Unquoted(word.second));
            if (lowerWord != "/terminals" && lowerWord.compare(0, 11, "/terminals=") != 0) continue;
            terminals = IsWord(word.second, "/terminals");
            break;
        }
        Require(settings.terminals == terminals);
        Require(settings.monitor == ExpectedMonitor(arguments));
        Require(settings.opacityPercent == ExpectedNumber(arguments, "/opacity=", 99));
        Require(settings.fadeInMs == ExpectedFade(arguments).first &&
                settings.fadeOutMs == ExpectedFade(arguments).second);
        // The key switches: each as the first one's value says, registered
        // where it names a key (the fake gives every key) that none of the
        // others, earlier on the line, names.
        struct Key {
            velumbra::SwitchId id;
            velumbra::KeyUse use;
            bool given = false, valid = false;
            std::size_t at = 0;
            unsigned modifiers = 0, virtualKey = 0;
        } keys[] = {{velumbra::SwitchId::HotKey, velumbra::KeyUse::Pause},
                    {velumbra::SwitchId::Pin, velumbra::KeyUse::Pin},
                    {velumbra::SwitchId::Darker, velumbra::KeyUse::Darker},
                    {velumbra::SwitchId::Lighter, velumbra::KeyUse::Lighter},
                    {velumbra::SwitchId::Peek, velumbra::KeyUse::Peek}};
        for (Key& key : keys) {
            const velumbra::SwitchReading& reading = options.Reading(key.id);
            std::string written;
            key.given = FirstValue(arguments, velumbra::SwitchName(key.id).data, written, &key.at);
            Require(reading.given == key.given);
            if (!key.given) continue;
            Require(std::string(reading.written.data, reading.written.size) == written);
            key.valid = ExpectedHotKey(written, key.modifiers, key.virtualKey);
            Require(reading.refused ==
                    (!key.valid && Lower(written) != "none" && Lower(written) != "off"));
        }
        unsigned registered = 0;
        for (const Key& key : keys) {
            bool givesWay = false;
            for (const Key& other : keys)
                givesWay = givesWay ||
                           (key.valid && other.valid && other.at < key.at &&
                            other.modifiers == key.modifiers && other.virtualKey == key.virtualKey);
            const bool named = key.valid && !givesWay;
            const velumbra::KeyChord& read = settings.Key(key.use);
            Require(read.Named() == named);
            if (named)
                Require(read.modifiers == key.modifiers && read.virtualKey == key.virtualKey);
            if (named) ++registered;
            Require(!backdrop.KeyTaken(key.use));
        }
        Require(os.CountOf("RegisterHotKey") == registered);
        // Layered only where one of them is given.
        Require(os.CountOf("MakeLayered") ==
                (settings.opacityPercent != 0 || settings.fadeInMs != 0 ? 1u : 0u));
        bool anyWindow = false;
        RequireListed(settings.classes, ExpectedClassNames(arguments, &anyWindow));
        Require(settings.classes.anyWindow == anyWindow);
        // "/exclude=" and "/keep=": the first of each, "*" among them no name.
        RequireListed(settings.exclude, ExpectedClassNames(arguments, nullptr, "/exclude=", true));
        RequireListed(settings.keep, ExpectedClassNames(arguments, nullptr, "/keep=", true));
    }
    {
        // The running one's window receives the input as a command, never
        // trusting it: the bytes as they came (NULs and all), the text
        // terminated as a start sends it, and that text under another tag.
        // Only the protocol's terminated text of exactly its size, no longer
        // than a command line, is read; anything else is refused with 3 and
        // changes nothing, and so does a line that is read and refused.
        const std::string terminated = raw + '\0';
        const struct {
            std::uintptr_t tag;
            const char* bytes;
            std::size_t size;
        } sends[] = {{velumbra::kCommandTag, reinterpret_cast<const char*>(data), size},
                     {velumbra::kCommandTag, terminated.data(), terminated.size()},
                     {velumbra::kCommandTag + 1, terminated.data(), terminated.size()}};
        for (const auto& send : sends) {
            FakePlatform os;
            velumbra::Backdrop backdrop(os.platform());
            Require(backdrop.Load(velumbra::ReadOptions(velumbra::MakeText("")).settings));
            os.calls.clear();
            velumbra::SentData sent;
            sent.tag = send.tag;
            sent.bytes = send.bytes;
            sent.size = send.size;
            int status = -1;
            unsigned problems = 0;
            Require(velumbra::ReadCommandAnswer(backdrop.OnCommand(sent), status, problems));
            const std::string bytes(send.bytes, send.size);
            const bool protocols = send.tag == velumbra::kCommandTag && send.size > 0 &&
                                   send.size <= velumbra::kLongestCommandLine &&
                                   bytes.find('\0') == send.size - 1;
            if (!protocols)
                Require(status == velumbra::kExitLineRefused &&
                        problems == velumbra::kLineRefused && os.calls.empty());
            Require(status == velumbra::kExitOk || status == velumbra::kExitLineRefused);
            if (status == velumbra::kExitLineRefused)
                Require(os.CallsStartingWith({"PlaceBehind", "Fit", "ShowWithoutActivation", "Hide",
                                              "SetColour", "MakeLayered", "SetAlpha",
                                              "RegisterHotKey", "UnregisterHotKey"})
                            .empty());
        }
    }
    return 0;
}
