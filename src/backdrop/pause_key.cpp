#include "backdrop/pause_key.h"

namespace velumbra {

PauseKey::PauseKey(Platform& os) : os_(os), registration_(Registration{&os, 0}) {}

HotKeyProblem PauseKey::Register(WindowHandle window, const HotKey& key) {
    registration_.Reset();
    if (!os_.RegisterHotKey(window, kId, key.modifiers | kModNoRepeat, key.virtualKey) &&
        !os_.RegisterHotKey(window, kId, key.modifiers, key.virtualKey))
        return HotKeyProblem::Taken;
    registration_.SetPolicy(Registration{&os_, window});
    registration_.Reset(kId);
    return HotKeyProblem::None;
}

}  // namespace velumbra
