#include "rules/warnings.h"

#include "rules/switches.h"

namespace velumbra {

namespace {

constexpr char kQuote = '"';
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
    for (const Switch& known : kSwitches)
        if (ContainsIgnoringCase(word, MakeText(known.name))) return true;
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

// A value the switch did not take: what it is, and what was done instead.
void CheckValue(Problems& problems, const Options& options, SwitchId id) {
    const SwitchReading& reading = options.Reading(id);
    if (!reading.given || reading.taken || !problems.Next()) return;
    const Switch& known = SwitchOf(id);
    problems.Add(known.name).Quote(reading.written).Add(known.wrong).Add(known.instead);
}

void CheckList(Problems& problems, const Options& options, SwitchId id) {
    const SwitchReading& reading = options.Reading(id);
    if (reading.emptyName && problems.Next())
        problems.Add(SwitchOf(id).name)
            .Quote(reading.written)
            .Add(" holds an empty name, which is passed over.");
}

// Its text runs to the end of the line: what follows it is part of it.
void CheckColour(Problems& problems, const Options& options) {
    const SwitchReading& reading = options.Reading(SwitchId::Colour);
    if (!reading.given || reading.taken || !problems.Next()) return;
    const Switch& known = SwitchOf(SwitchId::Colour);
    const Text colour = reading.written;
    problems.Add(known.name).Quote(colour).Add(known.wrong).Add(known.instead);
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
    CheckValue(problems, options, SwitchId::Opacity);
    CheckValue(problems, options, SwitchId::Fade);
    CheckValue(problems, options, SwitchId::Monitor);
    CheckList(problems, options, SwitchId::Class);
    CheckList(problems, options, SwitchId::Exclude);
    CheckList(problems, options, SwitchId::Keep);
    CheckColour(problems, options);
    if (pauseKey != HotKeyProblem::None && problems.Next()) {
        Text written = options.Reading(SwitchId::HotKey).written;
        if (written.size > kLongestQuoted) written.size = kLongestQuoted;
        WriteHotKeyWarning(text, pauseKey, written);
    }
    return problems.Count() != 0;
}

}  // namespace velumbra
