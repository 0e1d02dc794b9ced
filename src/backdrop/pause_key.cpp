#include "backdrop/pause_key.h"

namespace velumbra {

PauseKey::PauseKey(ProgramRun& run) : run_(run) {}

HotKeyProblem PauseKey::Register(WindowHandle window, const HotKey& key) {
    registration_.Reset();
    if (!run_.RegisterHotKey(window, kId, key.modifiers | kModNoRepeat, key.virtualKey) &&
        !run_.RegisterHotKey(window, kId, key.modifiers, key.virtualKey))
        return HotKeyProblem::Taken;
    registration_ = Owner<Registration>(kId, Registration{&run_, window});
    return HotKeyProblem::None;
}

}  // namespace velumbra
