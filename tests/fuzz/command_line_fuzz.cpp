// Fuzzes the whole way from the raw command line to what the program does
// with it: the argument text, the start-up decision against a running
// instance, "/?", the colour option, "/terminals", the "/class=",
// "/exclude=" and "/keep=" names, "/monitor=", "/opacity=", "/fade=" and
// "/hotkey=". Each result is checked against the rules restated plainly
// here, not merely for crashes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "fake_platform.h"
#include "help_text.h"
#include "rules/command_line.h"
#include "rules/command_message.h"
#include "rules/options.h"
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

// Each "/class=" (searched again just after the previous one) starts a list
// that runs to the first blank or tab; its names are split at commas, as
// written, and the empty and over-long ones dropped; every other is kept.
// A name "*" is none of them: it makes every window count.
std::vector<std::string> ExpectedClassNames(const std::string& arguments, bool* anyWindow = nullptr,
                                            const std::string& optionName = "/class=",
                                            bool firstOnly = false) {
    const std::string lower = Lower(arguments);
    std::vector<std::string> names;
    std::size_t from = 0;
    for (int options = 0;; ++options) {
        const std::size_t option = lower.find(optionName, from);
        if (option == std::string::npos || (firstOnly && options == 1)) return names;
        from = option + optionName.size();
        const std::string list = ValueAfter(arguments, from, false);
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = list.find(',', start);
            const std::string name =
                list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (name == "*") {
                if (anyWindow != nullptr) *anyWindow = true;
            } else if (!name.empty() && name.size() <= 256) {
                names.push_back(name);
            }
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
}

// The value after the first "/monitor=", to a blank or tab, in any case.
velumbra::MonitorMode ExpectedMonitor(const std::string& lower) {
    const std::size_t option = lower.find("/monitor=");
    if (option == std::string::npos) return velumbra::MonitorMode::Primary;
    const std::string value = ValueAfter(lower, option + 9, false);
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

unsigned ExpectedNumber(const std::string& lower, const std::string& option, unsigned most) {
    const std::size_t at = lower.find(option);
    if (at == std::string::npos) return 0;
    return NumberIn(ValueAfter(lower, at + option.size(), false), most);
}

// "/fade=IN" or "/fade=IN,OUT", each 1 to 2000; neither where one is not.
std::pair<unsigned, unsigned> ExpectedFade(const std::string& lower) {
    const std::size_t at = lower.find("/fade=");
    if (at == std::string::npos) return {0, 0};
    const std::string value = ValueAfter(lower, at + 6, false);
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

    const bool help = lower.find("/?") != std::string::npos;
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
        // A command to it ("/resume" holds "/r") closes nothing: it is sent
        // where the line has no problem (the peer answers that it took it), and
        // refused with a box and status 3 where it has one.
        const bool command = !help && (lower.find("/set") != std::string::npos ||
                                       lower.find("/pause") != std::string::npos ||
                                       lower.find("/resume") != std::string::npos ||
                                       lower.find("/toggle") != std::string::npos);
        if (command) {
            const bool sent = os.CountOf("SendCommand") == 1;
            Require(sent ? status == 0 && os.CountOf("ShowBox") == 0
                         : status == 3 && os.CountOf("ShowBox") == 1 &&
                               os.CountOf("FindWindowOf") == 0);
            Require(os.CountOf("SendCloseRequest") == 0 && os.CountOf("Create") == 0 &&
                    os.CountOf("RunMessageLoop") == 0);
        } else {
            Require(status == 0);
            const bool closeOnly = lower.find("/close") != std::string::npos;
            const bool closes = !help && (closeOnly || lower.find("/r") != std::string::npos);
            const bool silent = closeOnly || lower.find("/rs") != std::string::npos ||
                                lower.find("/rh") != std::string::npos;
            Require(os.CountOf("FindWindowOf") == (help ? 0u : 1u));
            Require(os.CountOf("SendCloseRequest") == (closes ? 1u : 0u));
            // Each box titled "Velumbra", with the information icon.
            Require(os.CountOf("ShowBox(Previous instance removed,Velumbra,information)") ==
                    (closes && !silent ? 1u : 0u));
            Require(os.CountOf(std::string("ShowBox(") + velumbra::kHelpText +
                               ",Velumbra,information)") == (help ? 1u : 0u));
            Require(os.CountOf("ShowBox") == (help || (closes && !silent) ? 1u : 0u));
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

        Require(settings.terminals == (lower.find("/terminals") != std::string::npos));
        Require(settings.monitor == ExpectedMonitor(lower));
        Require(settings.opacityPercent == ExpectedNumber(lower, "/opacity=", 99));
        Require(settings.fadeInMs == ExpectedFade(lower).first &&
                settings.fadeOutMs == ExpectedFade(lower).second);
        // "/hotkey=" and "/pin=": each as the first one's value says,
        // registered where it names a key (the fake gives every key).
        unsigned keys = 0;
        for (const auto& key : {std::make_pair(velumbra::SwitchId::HotKey, &settings.pauseKey),
                                std::make_pair(velumbra::SwitchId::Pin, &settings.pinKey)}) {
            const std::string name = velumbra::SwitchName(key.first).data;
            const std::size_t at = lower.find(name);
            const velumbra::SwitchReading& reading = options.Reading(key.first);
            Require(reading.given == (at != std::string::npos));
            if (at == std::string::npos) continue;
            const std::string written = ValueAfter(arguments, at + name.size(), false);
            Require(std::string(reading.written.data, reading.written.size) == written);
            unsigned modifiers = 0, virtualKey = 0;
            const bool valid = ExpectedHotKey(written, modifiers, virtualKey);
            Require(reading.refused != valid && key.second->Named() == valid);
            if (valid)
                Require(key.second->modifiers == modifiers && key.second->virtualKey == virtualKey);
            if (valid) ++keys;
        }
        Require(os.CountOf("RegisterHotKey") == keys);
        Require(!backdrop.PauseKeyTaken() && !backdrop.PinKeyTaken());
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
