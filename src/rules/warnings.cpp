#include "rules/warnings.h"

#include "rules/command_line.h"
#include "rules/near_miss.h"
#include "rules/switches.h"

namespace velumbra {

namespace {

constexpr char kBlank = ' ';
constexpr const char kCut[] = "...";
constexpr const char kContinued[] = "  ";

constexpr const char kStartHeading[] =
    "Velumbra runs, but some of its command line was not used:\n";
constexpr const char kCommandHeading[] =
    "Nothing was changed, as some of this line cannot be used:\n";
constexpr const char kRunningHeading[] =
    "Velumbra runs already, and nothing of this line was used:\n";
constexpr const char kRunningEnd[] = "\n\nTo change it while it runs: velumbra /set SWITCHES.";
// What every close holds.
constexpr const char kClose[] = "/r";
constexpr const char kMore[] = "\n...and more.";

enum class ProblemKind : unsigned char {
    NotASwitch,
    HoldsClose,  // a word that holds "/r" and is no close of its own ("/reset")
    NotTaken,
    GivenTwice,
    EmptyName,
    SameKey,
    StopWord,
    SecondCommand,
    KeyTaken,
    ShowsInCaptures,
};

struct Problem {
    std::size_t at = 0;  // where on the line: problems are told in this order
    ProblemKind kind = ProblemKind::NotASwitch;
    SwitchId id = SwitchId::Count;
    Text word;                         // the word that is no switch
    SwitchId first = SwitchId::Count;  // a second command: the first one
};

// The problems that come first on the line, as many as the box names, and
// how many there are in all.
class Found {
public:
    void Add(std::size_t at, ProblemKind kind, SwitchId id, Text word = Text{},
             SwitchId first = SwitchId::Count) {
        ++count_;
        std::size_t i = kept_ < kMostProblems ? kept_++ : kMostProblems;
        for (; i > 0 && problems_[i - 1].at > at; --i)
            if (i < kMostProblems) problems_[i] = problems_[i - 1];
        if (i == kMostProblems) return;
        problems_[i].at = at;
        problems_[i].kind = kind;
        problems_[i].id = id;
        problems_[i].word = word;
        problems_[i].first = first;
    }
    std::size_t Count() const { return count_; }
    std::size_t Kept() const { return kept_; }
    const Problem& operator[](std::size_t i) const { return problems_[i]; }

private:
    std::size_t kept_ = 0;
    std::size_t count_ = 0;
    Problem problems_[kMostProblems];
};

// One problem's line, built whole, then written broken at blanks.
class Line {
public:
    void Put(char c) {
        if (size_ < kLongest) text_[size_++] = c;
    }
    void Add(Text part) {
        for (std::size_t i = 0; i < part.size; ++i) Put(part.data[i]);
    }
    void Add(const char* part) { Add(MakeText(part)); }
    // A word or value, cut short where it is long, never inside a character
    // of UTF-8 (whose following bytes are 10xxxxxx).
    void Quote(Text part) {
        if (part.size <= kLongestQuoted) {
            Add(part);
            return;
        }
        std::size_t size = kLongestQuoted;
        while (size > 0 && (static_cast<unsigned char>(part.data[size]) & 0xC0) == 0x80) --size;
        Add(Text{part.data, size});
        Add(kCut);
    }
    // Broken at the last blank that keeps each line within the box's width,
    // the lines after the first indented; a blank is never inside a switch
    // as a problem writes it.
    void WriteTo(TextWriter& text) const {
        std::size_t start = 0;
        std::size_t width = kLongestBoxLine;
        while (size_ - start > width) {
            std::size_t cut = start + width;
            while (cut > start && text_[cut] != kBlank) --cut;
            if (cut == start) break;  // no blank: left whole
            text.Add(Text{text_ + start, cut - start}).Add("\n").Add(kContinued);
            start = cut + 1;
            width = kLongestBoxLine - MakeText(kContinued).size;
        }
        text.Add(Text{text_ + start, size_ - start});
    }

private:
    static constexpr std::size_t kLongest = 320;
    std::size_t size_ = 0;
    char text_[kLongest];
};

// How the line wrote a command: a close by the word that holds it
// ("/reset"), any other by its name.
Text WrittenAs(const Options& options, SwitchId id) {
    return PartOf(id) == SwitchPart::Remove ? options.Reading(id).written : SwitchName(id);
}

// What a key switch's key is, as a box names it.
const char* KeyCalled(SwitchId id) { return id == SwitchId::Pin ? "pin key" : "pause key"; }

// "/color=": what follows the value's first word is part of it.
bool RunsOn(Text colour) {
    std::size_t at = 0;
    while (at < colour.size && !IsBlank(colour.data[at])) ++at;
    while (at < colour.size && IsBlank(colour.data[at])) ++at;
    return at < colour.size;
}

// One problem as the box says it. A start is told what it does instead; a
// command refused whole did nothing instead.
void Describe(Line& line, const Problem& problem, const Options& options, bool forStart) {
    if (problem.kind == ProblemKind::HoldsClose) {
        line.Quote(problem.word);
        line.Add(" holds /r, which closes a running Velumbra; it is no switch of its own.");
        return;
    }
    if (problem.kind == ProblemKind::NotASwitch) {
        line.Quote(problem.word);
        line.Add(" is not a switch; ");
        SwitchId nearest = SwitchId::Count;
        if (NearestSwitch(problem.word, nearest)) {
            line.Add("did you mean ");
            line.Add(SwitchName(nearest));
            line.Put('?');
        } else {
            line.Add("velumbra /? lists them.");
        }
        return;
    }
    const SwitchId id = problem.id;
    const SwitchReading& reading = options.Reading(id);
    const Text instead = forStart ? InsteadText(id) : MakeText(".");
    line.Quote(WrittenAs(options, id));
    switch (problem.kind) {
        case ProblemKind::NotTaken:
            line.Quote(reading.written);
            line.Add(WrongValueText(id));
            line.Add(instead);
            if (id == SwitchId::Colour && RunsOn(reading.written))
                line.Add(" Its value runs to the end of the line: put /color= last, or quote it.");
            return;
        case ProblemKind::GivenTwice:
            line.Add(" is given twice");
            if (forStart) {
                line.Add(": ");
                line.Quote(reading.written);
                line.Add(" is used, ");
                line.Quote(reading.again);
                line.Add(" is not");
            }
            line.Put('.');
            return;
        case ProblemKind::EmptyName:
            line.Quote(reading.written);
            line.Add(" holds an empty name");
            if (forStart) line.Add(", which is passed over");
            line.Put('.');
            return;
        case ProblemKind::SameKey:
            line.Quote(reading.written);
            line.Add(" is Velumbra's own ");
            line.Add(KeyCalled(reading.sameKeyAs));
            line.Add(" already");
            line.Add(instead);
            return;
        case ProblemKind::StopWord: line.Add(" is no switch: velumbra /close closes it."); return;
        case ProblemKind::SecondCommand:
            line.Add(" follows ");
            line.Quote(WrittenAs(options, problem.first));
            line.Add(": one command at a time.");
            return;
        case ProblemKind::KeyTaken:
            line.Quote(reading.written);
            line.Add(" is held by another program already");
            line.Add(instead);
            return;
        case ProblemKind::ShowsInCaptures:
            line.Add(": this system cannot keep the backdrop out of screen captures");
            line.Add(instead);
            return;
        case ProblemKind::NotASwitch:
        case ProblemKind::HoldsClose: return;
    }
}

// What the reading and the backdrop found wrong with each switch.
void FindSwitchProblems(Found& found, const Options& options, const BackdropProblems& backdrop) {
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        const SwitchReading& reading = options.readings[i];
        if (!reading.given) continue;
        if (reading.emptyName)
            found.Add(reading.at, ProblemKind::EmptyName, id);
        else if (reading.refused)
            found.Add(reading.at, ProblemKind::NotTaken, id);
        if (reading.twice) found.Add(reading.againAt, ProblemKind::GivenTwice, id);
        if (reading.sameKeyAs != SwitchId::Count) found.Add(reading.at, ProblemKind::SameKey, id);
        if (CommandOf(id) == SwitchId::Stop) found.Add(reading.at, ProblemKind::StopWord, id);
        if (reading.insideWord)
            found.Add(reading.at, ProblemKind::HoldsClose, SwitchId::Count, reading.written);
    }
    const struct {
        bool problem;
        SwitchId id;
        ProblemKind kind;
    } told[] = {{backdrop.pauseKeyTaken, SwitchId::HotKey, ProblemKind::KeyTaken},
                {backdrop.pinKeyTaken, SwitchId::Pin, ProblemKind::KeyTaken},
                {backdrop.showsInCaptures, SwitchId::Private, ProblemKind::ShowsInCaptures}};
    for (const auto& one : told)
        if (one.problem) found.Add(options.Reading(one.id).at, one.kind, one.id);
}

bool IsCommand(SwitchId id) {
    return PartOf(id) == SwitchPart::Remove || PartOf(id) == SwitchPart::Command;
}

// One command at a time: the first on the line of another than the first
// is told, after the first.
void FindSecondCommand(Found& found, const Options& options) {
    if (options.command.count < 2) return;
    SwitchId first = SwitchId::Count;
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        if (IsCommand(id) && options.readings[i].given &&
            (first == SwitchId::Count || options.readings[i].at < options.Reading(first).at))
            first = id;
    }
    SwitchId second = SwitchId::Count;
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        if (IsCommand(id) && options.readings[i].given && CommandOf(id) != CommandOf(first) &&
            (second == SwitchId::Count || options.readings[i].at < options.Reading(second).at))
            second = id;
    }
    found.Add(options.Reading(second).at, ProblemKind::SecondCommand, second, Text{}, first);
}

// The words of the line that are no switch: neither one of those found as
// words, nor holding one of those found anywhere.
void FindWords(Found& found, Text arguments) {
    Text word, value;
    std::size_t at = 0;
    SwitchId id = SwitchId::Count;
    for (std::size_t position = 0; NextWord(arguments, position, word, at);) {
        if (!ReadSwitchWord(word, id, value) && !ContainsIgnoringCase(word, MakeText(kClose)) &&
            !ContainsIgnoringCase(word, SwitchName(SwitchId::Colour)))
            found.Add(at, ProblemKind::NotASwitch, SwitchId::Count, word);
    }
}

}  // namespace

bool WriteWarning(TextWriter& text, Text arguments, const Options& options,
                  const BackdropProblems& backdrop, WarningFor forWhom) {
    Found found;
    FindWords(found, arguments);
    FindSwitchProblems(found, options, backdrop);
    FindSecondCommand(found, options);
    if (found.Count() == 0) return false;
    const bool forStart = forWhom == WarningFor::Start;
    text.Add(forStart                         ? kStartHeading
             : forWhom == WarningFor::Running ? kRunningHeading
                                              : kCommandHeading);
    for (std::size_t i = 0; i < found.Kept(); ++i) {
        Line line;
        Describe(line, found[i], options, forStart);
        text.Add("\n");
        line.WriteTo(text);
    }
    if (found.Count() > found.Kept()) text.Add(kMore);
    if (forWhom == WarningFor::Running) text.Add(kRunningEnd);
    return true;
}

}  // namespace velumbra
