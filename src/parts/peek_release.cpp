#include "parts/peek_release.h"

namespace velumbra {

bool PeekRelease::Watch(unsigned virtualKey) {
    virtualKey_ = virtualKey;
    if (!watch_.Holds() && window_.WatchKeyReleases(true)) watch_ = Owner<KeyWatch>(&window_);
    return watch_.Holds();
}

}  // namespace velumbra
