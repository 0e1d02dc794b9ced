#include "rules/line/switches.h"

namespace velumbra {

namespace {

// The list's names, and its problem texts, each in one string of texts one
// after another, each ended by a zero: a pointer each would cost more than
// the names.
#define VELUMBRA_SWITCH_NAME(id, name, kind, part, wrong, instead) name "\0"
constexpr char kNames[] = VELUMBRA_SWITCHES(VELUMBRA_SWITCH_NAME);
#undef VELUMBRA_SWITCH_NAME

#define VELUMBRA_SWITCH_PROBLEM(id, name, kind, part, wrong, instead) wrong "\0" instead "\0"
constexpr char kProblems[] = VELUMBRA_SWITCHES(VELUMBRA_SWITCH_PROBLEM);
#undef VELUMBRA_SWITCH_PROBLEM

#define VELUMBRA_SWITCH_KIND(id, name, kind, part, wrong, instead) SwitchValue::kind,
constexpr SwitchValue kKinds[] = {VELUMBRA_SWITCHES(VELUMBRA_SWITCH_KIND)};
#undef VELUMBRA_SWITCH_KIND

#define VELUMBRA_SWITCH_PART(id, name, kind, part, wrong, instead) SwitchPart::part,
constexpr SwitchPart kParts[] = {VELUMBRA_SWITCHES(VELUMBRA_SWITCH_PART)};
#undef VELUMBRA_SWITCH_PART

// Where each name begins in kNames, found at compile time.
struct NameStarts {
    unsigned char at[kSwitchCount + 1];  // the last: just past the last name
};

constexpr NameStarts FindNameStarts() {
    NameStarts starts{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        starts.at[i] = static_cast<unsigned char>(at);
        while (kNames[at] != '\0') ++at;
        ++at;
    }
    starts.at[kSwitchCount] = static_cast<unsigned char>(at);
    return starts;
}

constexpr NameStarts kNameStarts = FindNameStarts();
static_assert(sizeof kNames < 256 && kNameStarts.at[kSwitchCount] == sizeof kNames - 1,
              "every switch has its name, and each begins within a byte's reach");

std::size_t IndexOf(SwitchId id) { return static_cast<std::size_t>(id); }

}  // namespace

SwitchValue ValueOf(SwitchId id) { return kKinds[IndexOf(id)]; }

SwitchPart PartOf(SwitchId id) { return kParts[IndexOf(id)]; }

bool FoundAnywhere(SwitchId id) {
    return PartOf(id) == SwitchPart::Remove || ValueOf(id) == SwitchValue::Colour;
}

SwitchId CommandOf(SwitchId id) {
    switch (id) {
        case SwitchId::RemoveSilent:
        case SwitchId::RemoveHidden: return SwitchId::Remove;
        case SwitchId::HelpWord:
        case SwitchId::HelpDash:
        case SwitchId::HelpLetter:
        case SwitchId::HelpLong:
        case SwitchId::HelpH: return SwitchId::Help;
        case SwitchId::Quit:
        case SwitchId::Exit: return SwitchId::Stop;
        default: return id;
    }
}

bool TakesOff(SwitchId id) {
    return PartOf(id) == SwitchPart::Setting && ValueOf(id) == SwitchValue::None;
}

Text SwitchName(SwitchId id) {
    const std::size_t i = IndexOf(id);
    return Text{kNames + kNameStarts.at[i],
                static_cast<std::size_t>(kNameStarts.at[i + 1] - kNameStarts.at[i] - 1)};
}

Text WrongValueText(SwitchId id) {
    if (ValueOf(id) == SwitchValue::Key) id = SwitchId::HotKey;
    if (TakesOff(id)) id = SwitchId::Terminals;
    return TextAt(kProblems, 2 * IndexOf(id));
}

Text InsteadText(SwitchId id) {
    const Text instead = TextAt(kProblems, 2 * IndexOf(id) + 1);
    return instead.size != 0 || !TakesOff(id) ? instead : InsteadText(SwitchId::Terminals);
}

}  // namespace velumbra
