#include "startup/startup_lock.h"

#include "base/protocol.h"

namespace velumbra {

namespace {

constexpr unsigned kStartupLockTimeoutMs = 5000;

// Free, or abandoned by a holder that ended: either way the lock is ours.
bool LockTaken(WaitResult result) {
    return result == WaitResult::Signalled || result == WaitResult::Abandoned;
}

}  // namespace

StartupLock::StartupLock(ProgramRun& run) : lock_(run.OpenLock(kStartupLockName), OpenLock{&run}) {
    if (!lock_.Holds()) return;
    if (LockTaken(run.WaitForLock(lock_.Get(), kStartupLockTimeoutMs)))
        held_ = Owner<HeldLock>(lock_.Get(), HeldLock{&run});
}

}  // namespace velumbra
