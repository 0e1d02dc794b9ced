// The backdrop's keys: each registered for its window as its switch names
// it, and what a press does.
#include "backdrop/backdrop.h"
#include "rules/look/dimming.h"

namespace velumbra {

void Backdrop::RegisterKeys() {
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (settings_.keys[use].Named())
            keyTaken_[use] = !keys_[use].Register(self_, settings_.keys[use]);
}

void Backdrop::OnHotKey(unsigned id) {
    for (std::size_t use = 0; use < kKeyUses; ++use)
        if (id == keys_[use].Id() && keys_[use].Pressed()) OnKey(static_cast<KeyUse>(use));
}

void Backdrop::OnKey(KeyUse use) {
    switch (use) {
        case KeyUse::Pause: SetPaused(!paused_); return;
        case KeyUse::Pin: TogglePinOfWindowInFront(); return;
        case KeyUse::Darker: StepOpacity(true); return;
        case KeyUse::Lighter: StepOpacity(false); return;
        // Not a pause: hidden at once, and nothing else changes. Paused, it
        // is hidden already.
        case KeyUse::Peek:
            if (paused_ || peeking_) return;
            peeking_ = true;
            Hide(true);
            return;
        case KeyUse::Count: return;
    }
}

// Let go, the peek ends with a pass at once: back where it belongs now.
void Backdrop::OnKeyLetGo(KeyUse use) {
    if (use != KeyUse::Peek || !peeking_) return;
    peeking_ = false;
    TrackForeground();
}

// As "/set /opacity=" changes it: layered anew, and placed again.
void Backdrop::StepOpacity(bool darker) {
    const unsigned next = SteppedOpacity(settings_.opacityPercent, darker);
    if (next == settings_.opacityPercent) return;
    settings_.opacityPercent = next;
    ApplyLayering();
    tray_.Tell(TipFacts());
    PlaceAgain();
}

TrayTipFacts Backdrop::TipFacts() const {
    TrayTipFacts facts;
    facts.paused = paused_;
    facts.saysOpacity =
        settings_.Key(KeyUse::Darker).Named() || settings_.Key(KeyUse::Lighter).Named();
    facts.opacityPercent = settings_.opacityPercent;
    return facts;
}

}  // namespace velumbra
