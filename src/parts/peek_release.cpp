/*
 * Keeps one watch on key releases across repeated presses; a refused one is asked for again at the
 * next Watch.
 */
#include "parts/peek_release.h"

namespace velumbra {

bool PeekRelease::Watch(unsigned virtualKey) {
    virtualKey_ = virtualKey;
    if (!watching_) watching_ = window_.WatchKeyReleases(true);
    return watching_;
}

void PeekRelease::Stop() {
    if (watching_) window_.WatchKeyReleases(false);
    watching_ = false;
}

}  // namespace velumbra
