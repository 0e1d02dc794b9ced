#include "rules/desk/window_verdict.h"

#include "rules/desk/window_classes.h"
#include "rules/line/program_names.h"

namespace velumbra {

namespace {

bool SameName(const WindowFacts& facts, Text a, Text b) {
    return facts.nameCase != nullptr ? facts.nameCase->Same(a, b) : EqualsIgnoringCase(a, b);
}

// A program's name matches the window's program, a class's name its class,
// both letter case aside, as the system compares them.
bool IsNamed(const WindowFacts& facts, const NameList& list) {
    NameList::Name name;
    for (std::size_t at = 0; list.Next(at, name);) {
        const Text named = name.program ? facts.programName : facts.className;
        if (named.size != 0 && SameName(facts, name.text, named)) return true;
    }
    return false;
}

// A console's class, a terminal's with "/terminals", or a "/class=" name.
bool IsConsoleOrNamed(const WindowFacts& facts, const Settings& settings) {
    return IsOneOf(facts.className, kConsoleClasses) ||
           (settings.terminals && IsOneOf(facts.className, kKnownTerminalClasses)) ||
           IsNamed(facts, settings.classes);
}

}  // namespace

WindowVerdict JudgeWindow(const Settings& settings, const WindowFacts& facts) {
    if (facts.window != kNoWindow && IsNamed(facts, settings.exclude))
        return WindowVerdict::HidesBackdrop;
    if (facts.window != kNoWindow && IsNamed(facts, settings.keep))
        return WindowVerdict::LeavesBackdropAsItIs;
    if (settings.classes.anyWindow) {
        if (facts.window == kNoWindow || facts.backdrop || facts.desktop ||
            IsOneOf(facts.className, kDesktopClasses))
            return WindowVerdict::HidesBackdrop;
        if (IsOneOf(facts.className, kShellClasses) || facts.toolWindow || facts.cloaked)
            return WindowVerdict::LeavesBackdropAsItIs;
    } else if (!IsConsoleOrNamed(facts, settings)) {
        return WindowVerdict::DoesNotCount;
    }
    return facts.minimised ? WindowVerdict::DoesNotCount : WindowVerdict::Counts;
}

bool NeedsProgramName(const Settings& settings) {
    return settings.classes.namesPrograms || settings.exclude.namesPrograms ||
           settings.keep.namesPrograms;
}

}  // namespace velumbra
