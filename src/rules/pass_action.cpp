#include "rules/pass_action.h"

namespace velumbra {

PassAction ChoosePassAction(WindowVerdict verdict, bool backdropVisible, bool sameAsBehind,
                            bool followsEveryWindow) {
    switch (verdict) {
        case WindowVerdict::Counts:
            if (!backdropVisible) return PassAction::ShowBehind;
            return followsEveryWindow && !sameAsBehind ? PassAction::MoveBehind
                                                       : PassAction::NoChange;
        case WindowVerdict::Hides:
        case WindowVerdict::DoesNotCount:
            return backdropVisible ? PassAction::Hide : PassAction::NoChange;
        case WindowVerdict::LeftAlone: break;
    }
    return PassAction::NoChange;
}

}  // namespace velumbra
