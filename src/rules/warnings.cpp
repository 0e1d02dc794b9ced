#include "rules/warnings.h"

#include "rules/colour.h"
#include "rules/switches.h"

namespace velumbra {

namespace {

constexpr char kQuote = '"';
constexpr char kNameSeparator = ',';
constexpr const char kCut[] = "...";

constexpr const char kHeading[] = "Velumbra runs, but some of its command line was not used:\n";
constexpr const char kMore[] = "\n...and more.";

// Each problem on a line of its own, up to the most a box shows.
class Problems {
public:
    explicit Problems(TextWriter& text) : text_(text) {}
    int Count() const { return count_; }
    // Begins the next problem's line; false once the box is full.
    bool Next() {
        if (count_ == 0) text_.Add(kHeading);
        ++count_;
        if (count_ > kMostProblems) {
            if (count_ == kMostProblems + 1) text_.Add(kMore);
            return false;
        }
        text_.Add("\n");
        return true;
    }
    Problems& Add(const char* part) {
        text_.Add(part);
        return *this;
    }
    Problems& Quote(Text part) {
        if (part.size <= kLongestQuoted) {
            text_.Add(part);
        } else {
            text_.Add(Text{part.data, kLongestQuoted}).Add(kCut);
        }
        return *this;
    }

private:
    TextWriter& text_;
    int count_ = 0;
};

bool HoldsASwitch(Text word) {
    for (const char* known : kEverySwitch)
        if (ContainsIgnoringCase(word, MakeText(known))) return true;
    return false;
}

// The words of the line, blank-separated, a quoted run kept whole.
void CheckWords(Problems& problems, Text arguments) {
    std::size_t at = 0;
    while (at < arguments.size) {
        while (at < arguments.size && IsBlank(arguments.data[at])) ++at;
        const std::size_t start = at;
        bool quoted = false;
        while (at < arguments.size && (quoted || !IsBlank(arguments.data[at]))) {
            if (arguments.data[at] == kQuote) quoted = !quoted;
            ++at;
        }
        const Text word{arguments.data + start, at - start};
        if (word.size != 0 && !HoldsASwitch(word) && problems.Next())
            problems.Quote(word).Add(" is not a switch; velumbra /? lists them.");
    }
}

// The value of an option's first occurrence; false where it is not given.
bool FirstValue(Text arguments, const char* option, Text& value, bool toEndOfLine = false) {
    Text rest;
    if (!FindAfterIgnoringCase(arguments, MakeText(option), rest)) return false;
    value = OptionValue(rest, toEndOfLine);
    return true;
}

void NotTaken(Problems& problems, const char* option, Text value, const char* takes) {
    if (problems.Next()) problems.Add(option).Quote(value).Add(takes);
}

bool HasEmptyName(Text list) {
    if (list.size == 0) return true;
    if (list.data[0] == kNameSeparator || list.data[list.size - 1] == kNameSeparator) return true;
    for (std::size_t i = 1; i < list.size; ++i)
        if (list.data[i] == kNameSeparator && list.data[i - 1] == kNameSeparator) return true;
    return false;
}

// Every "/class=" counts, and the first "/exclude=" and "/keep=".
void CheckLists(Problems& problems, Text arguments) {
    Text rest = arguments;
    while (FindAfterIgnoringCase(rest, MakeText(kClassOption), rest)) {
        const Text list = OptionValue(rest, false);
        if (HasEmptyName(list))
            NotTaken(problems, kClassOption, list, " holds an empty name, which is passed over.");
    }
    constexpr const char* kFirstOnly[] = {kExcludeOption, kKeepOption};
    for (const char* option : kFirstOnly) {
        Text list;
        if (FirstValue(arguments, option, list) && HasEmptyName(list))
            NotTaken(problems, option, list, " holds an empty name, which is passed over.");
    }
}

// Its text runs to the end of the line: what follows it is part of it.
void CheckColour(Problems& problems, Text arguments, const Options& options) {
    Text colour;
    if (!FirstValue(arguments, kColourOption, colour, true)) return;
    if (options.hasColour && ClassifyColourValue(options.colour) != ColourKind::NoColour) return;
    if (!problems.Next()) return;
    problems.Add(kColourOption)
        .Quote(colour)
        .Add(
            " is no colour (BBGGRR in hexadecimal): the "
            "backdrop is black.");
    std::size_t at = 0;
    while (at < colour.size && !IsBlank(colour.data[at])) ++at;
    while (at < colour.size && IsBlank(colour.data[at])) ++at;
    if (at < colour.size)
        problems.Add(" Its value runs to the end of the line: put /color= last, or quote it.");
}

}  // namespace

bool WriteWarning(TextWriter& text, Text arguments, const Options& options,
                  HotKeyProblem pauseKey) {
    Problems problems(text);
    CheckWords(problems, arguments);
    Text value;
    if (FirstValue(arguments, kOpacityOption, value) && options.opacityPercent == 0)
        NotTaken(problems, kOpacityOption, value, " is not 1 to 99: the backdrop is opaque.");
    if (FirstValue(arguments, kFadeOption, value) && options.fadeMs == 0)
        NotTaken(problems, kFadeOption, value, " is not 1 to 2000: it shows at once.");
    if (FirstValue(arguments, kMonitorOption, value) && options.monitor == MonitorMode::Primary)
        NotTaken(problems, kMonitorOption, value,
                 " is not console, all or others: it covers the primary screen.");
    CheckLists(problems, arguments);
    CheckColour(problems, arguments, options);
    if (pauseKey != HotKeyProblem::None && problems.Next()) {
        Text written = options.hotKey.written;
        if (written.size > kLongestQuoted) written.size = kLongestQuoted;
        WriteHotKeyWarning(text, pauseKey, written);
    }
    return problems.Count() != 0;
}

}  // namespace velumbra
