#include "rules/any_window.h"

namespace velumbra {

namespace {

template <std::size_t Count>
bool IsOneOf(Text className, const char* const (&classes)[Count]) {
    for (const char* name : classes)
        if (Equals(className, MakeText(name))) return true;
    return false;
}

}  // namespace

WindowVerdict JudgeWindow(const WindowFacts& facts) {
    if (facts.window == 0 || facts.backdrop || facts.desktop) return WindowVerdict::Hides;
    if (IsOneOf(facts.className, kDesktopClasses)) return WindowVerdict::Hides;
    if (IsOneOf(facts.className, kShellClasses) || facts.toolWindow || facts.cloaked)
        return WindowVerdict::LeftAlone;
    if (facts.minimised) return WindowVerdict::Hides;
    return WindowVerdict::Counts;
}

FollowAction ChooseFollowAction(WindowVerdict verdict, bool backdropVisible, bool sameAsBehind) {
    switch (verdict) {
        case WindowVerdict::Counts:
            if (!backdropVisible) return FollowAction::ShowBehind;
            return sameAsBehind ? FollowAction::NoChange : FollowAction::MoveBehind;
        case WindowVerdict::Hides:
            return backdropVisible ? FollowAction::Hide : FollowAction::NoChange;
        case WindowVerdict::LeftAlone: break;
    }
    return FollowAction::NoChange;
}

}  // namespace velumbra
