/*
 * Calls the window only when the wanted state differs from kept_, and notes in shows_ a wish not
 * met.
 */
#include "parts/capture_privacy.h"

namespace velumbra {

void CapturePrivacy::Configure(bool keepOut, bool systemCan) {
    shows_ = false;
    if (keepOut == kept_) return;
    if (keepOut && !systemCan) {
        shows_ = true;
        return;
    }
    kept_ = window_.KeepOutOfCaptures(keepOut) ? keepOut : false;
    shows_ = keepOut && !kept_;
}

}  // namespace velumbra
