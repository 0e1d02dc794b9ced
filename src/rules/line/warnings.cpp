#include "rules/line/warnings.h"

#include "rules/line/command_line.h"
#include "rules/line/near_miss.h"
#include "rules/line/switches.h"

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
Text KeyCalledBy(SwitchId id) {
    KeyUse use = KeyUse::Pause;
    KeyOfSwitch(id, use);
    return KeyCalled(use);
}

// "/color=": what follows the value's first word is part of it.
bool RunsOn(Text colour) {
    std::size_t at = 0;
    while (at < colour.size && !IsBlank(colour.data[at])) ++at;
    while (at < colour.size && IsBlank(colour.data[at])) ++at;
    return at < colour.size;
}

// What the box says of each kind of problem, in the order of ProblemKind:
// each a template, where %N is the word that is no switch, %M the switch
// nearest to it, %S the switch as written, %V its value, %A its value
// given again, %W what a wrong value is not, %I what a start does instead
// (a command refused whole did nothing instead: "."), %K the key it names
// already, %F the command given first; [...] is told to a start alone.
constexpr char kTemplates[] =
    "%N is not a switch; did you mean %M?\0"
    "%N holds /r, which closes a running Velumbra; it is no switch of its own.\0"
    "%S%V%W%I\0"
    "%S is given twice[: %V is used, %A is not].\0"
    "%S%V holds an empty name[, which is passed over].\0"
    "%S%V is Velumbra's own %K already%I\0"
    "%S is no switch: velumbra /close closes it.\0"
    "%S follows %F: one command at a time.\0"
    "%S%V is held by another program already%I\0"
    "%S: this system cannot keep the backdrop out of screen captures[: it shows in them].\0"
    "%N is not a switch; velumbra /? lists them.\0";
constexpr std::size_t kNoNearSwitch = static_cast<std::size_t>(ProblemKind::ShowsInCaptures) + 1;

// One problem as the box says it.
void Describe(Line& line, const Problem& problem, const Options& options, bool forStart) {
    const SwitchId id = problem.id;
    // The words that are no switch have no reading.
    const SwitchReading& reading = options.Reading(id == SwitchId::Count ? SwitchId::Remove : id);
    SwitchId nearest = SwitchId::Count;
    std::size_t kind = static_cast<std::size_t>(problem.kind);
    if (problem.kind == ProblemKind::NotASwitch && !NearestSwitch(problem.word, nearest))
        kind = kNoNearSwitch;
    for (const char* at = TextAt(kTemplates, kind).data; *at != '\0'; ++at) {
        if (*at == '[' || *at == ']') {
            if (*at == '[' && !forStart)
                while (at[1] != ']') ++at;
            continue;
        }
        if (*at != '%') {
            line.Put(*at);
            continue;
        }
        switch (*++at) {
            case 'N': line.Quote(problem.word); break;
            case 'M': line.Add(SwitchName(nearest)); break;
            case 'S': line.Quote(WrittenAs(options, id)); break;
            case 'V': line.Quote(reading.written); break;
            case 'A': line.Quote(reading.again); break;
            case 'W': line.Add(WrongValueText(id)); break;
            case 'I': line.Add(forStart ? InsteadText(id) : MakeText(".")); break;
            case 'K': line.Add(KeyCalledBy(reading.sameKeyAs)); break;
            case 'F': line.Quote(WrittenAs(options, problem.first)); break;
        }
    }
    if (problem.kind == ProblemKind::NotTaken && id == SwitchId::Colour && RunsOn(reading.written))
        line.Add(" Its value runs to the end of the line: put /color= last, or quote it.");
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
        // A key another program holds is no key of Velumbra's own: held by
        // that program for the one that gave way too.
        KeyUse kept = KeyUse::Pause;
        if (reading.sameKeyAs != SwitchId::Count)
            found.Add(reading.at,
                      KeyOfSwitch(reading.sameKeyAs, kept) && backdrop.keyTaken[IndexOf(kept)]
                          ? ProblemKind::KeyTaken
                          : ProblemKind::SameKey,
                      id);
        if (CommandOf(id) == SwitchId::Stop) found.Add(reading.at, ProblemKind::StopWord, id);
        if (reading.insideWord)
            found.Add(reading.at, ProblemKind::HoldsClose, SwitchId::Count, reading.written);
    }
    for (std::size_t use = 0; use < kKeyUses; ++use) {
        const SwitchId id = SwitchOfKey(KeyUseAt(use));
        if (backdrop.keyTaken[use]) found.Add(options.Reading(id).at, ProblemKind::KeyTaken, id);
    }
    if (backdrop.showsInCaptures)
        found.Add(options.Reading(SwitchId::Private).at, ProblemKind::ShowsInCaptures,
                  SwitchId::Private);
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
