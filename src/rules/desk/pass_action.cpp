#include "rules/desk/pass_action.h"

namespace velumbra {

PassAction ChoosePassAction(WindowVerdict verdict, bool backdropVisible, bool sameAsBehind,
                            bool followsEveryWindow) {
    switch (verdict) {
        case WindowVerdict::Counts:
            if (!backdropVisible) return PassAction::ShowBehind;
            return followsEveryWindow && !sameAsBehind ? PassAction::MoveBehind
                                                       : PassAction::NoChange;
        case WindowVerdict::HidesBackdrop:
        case WindowVerdict::DoesNotCount:
            return backdropVisible ? PassAction::Hide : PassAction::NoChange;
        case WindowVerdict::LeavesBackdropAsItIs: break;
    }
    return PassAction::NoChange;
}

}  // namespace velumbra
