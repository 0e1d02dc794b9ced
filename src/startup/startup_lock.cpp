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

StartupLock::StartupLock(Platform& os) : mutex_(OpenMutex{&os}), held_(HeldMutex{&os}) {
    mutex_.Reset(os.CreateMutexA(kStartupLockName));
    if (!mutex_.Holds()) return;
    if (LockTaken(os.WaitForSingleObject(mutex_.Get(), kStartupLockTimeoutMs)))
        held_.Reset(mutex_.Get());
}

}  // namespace velumbra
