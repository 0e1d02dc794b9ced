// "/private": the backdrop kept out of screen captures and screen sharing,
// where the system can; where it cannot it shows in them, and the warning
// says so. Never the older affinity, which would show it black in captures.
#pragma once

#include "platform/own_window.h"

namespace velumbra {

class CapturePrivacy {
public:
    explicit CapturePrivacy(OwnWindow& window) : window_(window) {}

    void Configure(bool keepOut, bool systemCan);
    // Asked for, and the system could not.
    bool ShowsInCaptures() const { return shows_; }
    // A change that asks for it where the system cannot, and it is not kept
    // out already, is refused.
    bool Refuses(bool keepOut, bool systemCan) const { return keepOut && !kept_ && !systemCan; }

private:
    OwnWindow& window_;
    bool kept_ = false;   // kept out now
    bool shows_ = false;  // asked for, and it shows in them all the same
};

}  // namespace velumbra
