#include "rules/backdrop_rules.h"

#include "rules/console_classes.h"

namespace velumbra {

BackdropAction ChooseBackdropAction(Text className, bool minimised, bool backdropVisible,
                                    const Options& options) {
    const bool wanted = IsConsoleClass(className, options) && !minimised;
    if (wanted == backdropVisible) return BackdropAction::NoChange;
    return wanted ? BackdropAction::ShowBehind : BackdropAction::Hide;
}

bool MouseHidesBackdrop(bool backdropVisible, WindowHandle foreground, WindowHandle backdrop) {
    return backdropVisible && foreground == backdrop;
}

}  // namespace velumbra
