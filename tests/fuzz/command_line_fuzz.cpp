// Fuzzes the whole way from the raw command line to what the program does
// with it: the argument text, the start-up decision against a running
// instance, and the colour option. Each result is checked against the rules
// restated plainly here, not merely for crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backdrop/frm_main.h"
#include "fake_platform.h"
#include "platform/command_line.h"
#include "shellhook/shell_hook.h"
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

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// "/color=" + one or more hex digits, then only blanks; at most eight digits
// once leading zeros are dropped.
bool ExpectedColour(const std::string& lower, std::uint32_t& value) {
    const std::size_t option = lower.find("/color=");
    if (option == std::string::npos) return false;
    std::string text = lower.substr(option + 7);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The system hands over a terminated text: it ends at the first NUL.
    std::string raw(reinterpret_cast<const char*>(data), size);
    raw = raw.substr(0, raw.find('\0'));

    const std::string arguments = velumbra::ArgumentText(raw.c_str());
    Require(arguments == ExpectedArguments(raw));
    const std::string lower = Lower(arguments);

    {
        // Another instance is running: close it, report, or leave it alone.
        FakePlatform os;
        os.commandLine = arguments;
        os.foundWindow = 0x777;
        os.classNames[0x777] = "VelumbraBackdrop";
        Require(velumbra::Startup());
        const bool closes = lower.find("/r") != std::string::npos;
        const bool silent =
            lower.find("/rs") != std::string::npos || lower.find("/rh") != std::string::npos;
        Require(os.CountOf("SendMessageTimeoutA") == (closes ? 1u : 0u));
        Require(os.CountOf("MessageBoxA") == (closes && !silent ? 1u : 0u));
        Require(os.ended && os.CountOf("LoadForm") == 0);
    }
    {
        FakePlatform os;
        os.commandLine = arguments;
        velumbra::frmMain.OnLoad();
        std::uint32_t value = 0;
        const bool converts = ExpectedColour(lower, value);
        const auto colours = os.CallsStartingWith({"BackColor"});
        Require(colours.size() == (converts ? 1u : 0u));
        if (converts) Require(colours[0] == "BackColor=" + velumbra::Hex(value));
        Require(os.CountOf("SetWindowLongProc") == 1);
        velumbra::RemoveShellHook();
    }
    return 0;
}
