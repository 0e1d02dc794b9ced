#include "rules/window_verdict.h"

#include "rules/window_classes.h"

namespace velumbra {

namespace {

template <std::size_t Count>
bool IsOneOf(Text className, const char* const (&classes)[Count]) {
    for (const char* name : classes)
        if (Equals(className, MakeText(name))) return true;
    return false;
}

bool IsNamed(Text className, const ClassList& list) {
    for (std::size_t i = 0; i < list.count; ++i)
        if (Equals(className, list.names[i])) return true;
    return false;
}

bool IsConsole(Text className, const Options& options) {
    return Equals(className, MakeText(kConsoleClass)) ||
           Equals(className, MakeText(kDosBoxClass)) ||
           (options.terminals && IsOneOf(className, kKnownTerminalClasses)) ||
           IsNamed(className, options.classes);
}

}  // namespace

WindowVerdict JudgeWindow(const Options& options, const WindowFacts& facts) {
    if (options.classes.anyWindow) {
        if (facts.window == 0 || facts.backdrop || facts.desktop ||
            IsOneOf(facts.className, kDesktopClasses))
            return WindowVerdict::Hides;
        if (IsOneOf(facts.className, kShellClasses) || facts.toolWindow || facts.cloaked)
            return WindowVerdict::LeftAlone;
    } else if (!IsConsole(facts.className, options)) {
        return WindowVerdict::DoesNotCount;
    }
    return facts.minimised ? WindowVerdict::DoesNotCount : WindowVerdict::Counts;
}

}  // namespace velumbra
