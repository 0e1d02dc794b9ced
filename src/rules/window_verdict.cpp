#include "rules/window_verdict.h"

#include "rules/program_names.h"
#include "rules/window_classes.h"

namespace velumbra {

namespace {

template <std::size_t Count>
bool IsOneOf(Text className, const char* const (&classes)[Count]) {
    for (const char* name : classes)
        if (Equals(className, MakeText(name))) return true;
    return false;
}

// A program name matches the program's, a class name the class.
bool IsNamed(const WindowFacts& facts, const ClassList& list) {
    for (std::size_t i = 0; i < list.count; ++i) {
        const Text name = list.names[i];
        if (IsProgramName(name)
                ? facts.programName.size != 0 && SameProgram(name, facts.programName)
                : Equals(facts.className, name))
            return true;
    }
    return false;
}

bool IsConsole(const WindowFacts& facts, const Options& options) {
    return Equals(facts.className, MakeText(kConsoleClass)) ||
           Equals(facts.className, MakeText(kDosBoxClass)) ||
           (options.terminals && IsOneOf(facts.className, kKnownTerminalClasses)) ||
           IsNamed(facts, options.classes);
}

}  // namespace

WindowVerdict JudgeWindow(const Options& options, const WindowFacts& facts) {
    if (facts.window != 0 && IsNamed(facts, options.exclude)) return WindowVerdict::Hides;
    if (facts.window != 0 && IsNamed(facts, options.keep)) return WindowVerdict::LeftAlone;
    if (options.classes.anyWindow) {
        if (facts.window == 0 || facts.backdrop || facts.desktop ||
            IsOneOf(facts.className, kDesktopClasses))
            return WindowVerdict::Hides;
        if (IsOneOf(facts.className, kShellClasses) || facts.toolWindow || facts.cloaked)
            return WindowVerdict::LeftAlone;
    } else if (!IsConsole(facts, options)) {
        return WindowVerdict::DoesNotCount;
    }
    return facts.minimised ? WindowVerdict::DoesNotCount : WindowVerdict::Counts;
}

bool NeedsProgramName(const Options& options) {
    return options.classes.namesPrograms || options.exclude.namesPrograms ||
           options.keep.namesPrograms;
}

}  // namespace velumbra
