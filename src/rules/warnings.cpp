#include "rules/warnings.h"

#include "rules/near_miss.h"
#include "rules/switches.h"

namespace velumbra {

namespace {

constexpr char kQuote = '"';
constexpr char kBlank = ' ';
constexpr const char kCut[] = "...";
constexpr const char kContinued[] = "  ";

constexpr const char kStartHeading[] =
    "Velumbra runs, but some of its command line was not used:\n";
constexpr const char kCommandHeading[] =
    "Nothing was changed, as some of this line cannot be used:\n";
constexpr const char kMore[] = "\n...and more.";

enum class ProblemKind : unsigned char {
    NotASwitch,
    NotTaken,
    GivenTwice,
    EmptyName,
    KeyTaken,
    ShowsInCaptures,
};

struct Problem {
    std::size_t at = 0;  // where on the line: problems are told in this order
    ProblemKind kind = ProblemKind::NotASwitch;
    SwitchId id = SwitchId::Count;
    Text word;  // the word that holds no switch
};

// The problems that come first on the line, as many as the box names, and
// how many there are in all.
class Found {
public:
    void Add(std::size_t at, ProblemKind kind, SwitchId id, Text word = Text{}) {
        ++count_;
        std::size_t i = kept_ < kMostProblems ? kept_++ : kMostProblems;
        for (; i > 0 && problems_[i - 1].at > at; --i)
            if (i < kMostProblems) problems_[i] = problems_[i - 1];
        if (i == kMostProblems) return;
        problems_[i].at = at;
        problems_[i].kind = kind;
        problems_[i].id = id;
        problems_[i].word = word;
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
    // A word or value, cut short where it is long.
    void Quote(Text part) {
        Add(Text{part.data, part.size < kLongestQuoted ? part.size : kLongestQuoted});
        if (part.size > kLongestQuoted) Add(kCut);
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

bool HoldsASwitch(Text word) {
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        if (ContainsIgnoringCase(word, SwitchName(static_cast<SwitchId>(i)))) return true;
    return false;
}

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
    line.Add(SwitchName(id));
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
        case ProblemKind::KeyTaken:
            line.Quote(reading.written);
            line.Add(" is held by another program already");
            line.Add(instead);
            return;
        case ProblemKind::ShowsInCaptures:
            line.Add(": this system cannot keep the backdrop out of screen captures");
            line.Add(instead);
            return;
        case ProblemKind::NotASwitch: return;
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

// The words of the line, blank-separated, a quoted run kept whole: each that
// holds no switch.
void FindWords(Found& found, Text arguments) {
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
        if (word.size != 0 && !HoldsASwitch(word))
            found.Add(start, ProblemKind::NotASwitch, SwitchId::Count, word);
    }
}

}  // namespace

bool WriteWarning(TextWriter& text, Text arguments, const Options& options,
                  const BackdropProblems& backdrop, WarningFor forWhom) {
    Found found;
    FindWords(found, arguments);
    FindSwitchProblems(found, options, backdrop);
    if (found.Count() == 0) return false;
    const bool forStart = forWhom == WarningFor::Start;
    text.Add(forStart ? kStartHeading : kCommandHeading);
    for (std::size_t i = 0; i < found.Kept(); ++i) {
        Line line;
        Describe(line, found[i], options, forStart);
        text.Add("\n");
        line.WriteTo(text);
    }
    if (found.Count() > found.Kept()) text.Add(kMore);
    return true;
}

}  // namespace velumbra
