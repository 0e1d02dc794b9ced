/*
 * Keeps the window's layering and its fades in step: Configure decides whether there is a layer,
 * Show and Hide start or cut short the fades, and OnFadeStep carries them on. A window that takes
 * clicks lets them through while fading out, so Show and FadedOut set that back.
 */
#include "parts/translucency.h"

#include "rules/look/dimming.h"

namespace velumbra {

void Translucency::Configure(unsigned opacityPercent, unsigned fadeInMs, unsigned fadeOutMs) {
    opacityPercent_ = opacityPercent;
    fade_.Stop();
    // Cleared first, so that neither early return below leaves the former fades in force.
    fade_.Configure(0, 0, 0);
    if (opacityPercent == 0 && fadeInMs == 0) {
        if (layered_) window_.MakeOpaque();
        layered_ = false;
        return;
    }
    const std::uint8_t alpha = AlphaForOpacity(opacityPercent);
    if (!window_.MakeLayered(opacityPercent != 0, alpha)) return;
    layered_ = true;
    fade_.Configure(alpha, fadeInMs, fadeOutMs);
}

void Translucency::Show(bool atOnce) {
    if (atOnce && layered_) {
        fade_.Settle();
        window_.MakeLayered(opacityPercent_ != 0, fade_.Alpha());
        window_.ShowWithoutActivation();
        return;
    }
    if (fade_.FadingOut()) {
        window_.MakeLayered(opacityPercent_ != 0, fade_.Alpha());
    } else {
        if (fade_.FadesIn()) fade_.BeforeShow();
        window_.ShowWithoutActivation();
    }
    if (fade_.FadesIn()) fade_.In();
}

void Translucency::Hide(bool atOnce) {
    if (!atOnce && fade_.FadesOut() && window_.IsVisible()) {
        // A second Hide during a fade out changes nothing; the fade runs on.
        if (!fade_.FadingOut()) {
            window_.MakeLayered(true, fade_.Alpha());
            if (fade_.Out()) FadedOut();
        }
        return;
    }
    const bool wasFadingOut = fade_.FadingOut();
    fade_.Stop();
    // A fade out cut short had let clicks through, which FadedOut undoes; a plain hide has nothing
    // to undo.
    if (wasFadingOut)
        FadedOut();
    else
        window_.Hide();
}

void Translucency::OnFadeStep() {
    if (fade_.Step()) FadedOut();
}

void Translucency::FadedOut() {
    window_.Hide();
    // As before the fade out: opaque to clicks where it was opaque.
    if (opacityPercent_ == 0) window_.MakeLayered(false, fade_.Alpha());
}

}  // namespace velumbra
