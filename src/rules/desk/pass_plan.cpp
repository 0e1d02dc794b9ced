#include "rules/desk/pass_plan.h"

namespace velumbra {

bool NeedsWindowInFront(const PassReading& reading) {
    return !(reading.menuOpen && !reading.settingsChanged) && !reading.heldHidden;
}

bool NeedsVerdict(const PassReading& reading) {
    return NeedsWindowInFront(reading) && !reading.fullScreen;
}

PassPlan PlanPass(const PassReading& reading) {
    PassPlan plan;
    if (reading.menuOpen && !reading.settingsChanged) {
        plan.closeMenu = reading.menuLeft;
        return plan;
    }
    const PassRestack aside =
        reading.strayTopmost ? PassRestack::AtTopOfOrdinaryWindows : PassRestack::None;
    plan.restack = aside;
    if (reading.heldHidden) return plan;
    if (reading.fullScreen) {
        plan.move = PassMove::Hide;
        return plan;
    }
    // Without events, every pass looks; with them, the tick's.
    const bool looks = reading.covering && (reading.tick || !reading.windowEvents);
    switch (reading.verdict) {
        case WindowVerdict::Counts:
            plan.restack = PassRestack::None;
            if (!reading.covering) {
                plan.move = PassMove::ShowBehind;
                plan.withoutFade = reading.atOnce;
            } else if (reading.settingsChanged)
                plan.move = PassMove::PlaceAndFit;
            else if (reading.strayTopmost || (reading.followsFront && !reading.liesBehindIt))
                plan.move = PassMove::MoveBehind;
            else {
                plan.followMonitor = reading.byMonitor;
                plan.lookAtLit = looks;
            }
            return plan;
        case WindowVerdict::LeavesBackdropAsItIs:
            if (reading.covering && reading.settingsChanged) {
                plan.move = PassMove::Refit;
                return plan;
            }
            if (reading.strayTopmost && reading.covering) plan.restack = PassRestack::BackBehind;
            plan.lookAtLit = looks;
            return plan;
        case WindowVerdict::HidesBackdrop:
        case WindowVerdict::DoesNotCount: break;
    }
    if (reading.covering)
        plan.move = reading.frontIsBackdrop ? PassMove::HideAtOnce : PassMove::Hide;
    return plan;
}

}  // namespace velumbra
