#include "rules/console_classes.h"

namespace velumbra {

bool IsConsoleClass(Text className, const Options& options) {
    if (Equals(className, MakeText(kConsoleClass)) || Equals(className, MakeText(kDosBoxClass)))
        return true;
    if (options.terminals) {
        for (const char* terminal : kKnownTerminalClasses)
            if (Equals(className, MakeText(terminal))) return true;
    }
    for (std::size_t i = 0; i < options.classes.count; ++i)
        if (Equals(className, options.classes.names[i])) return true;
    return false;
}

}  // namespace velumbra
