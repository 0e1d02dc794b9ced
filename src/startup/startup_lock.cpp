#include "startup/startup_lock.h"

#include "platform/constants.h"
#include "platform/platform.h"

namespace velumbra {

namespace {

// Free, or abandoned by a holder that ended: either way the lock is ours.
bool LockTaken(WaitResult result) {
    return result == WaitResult::Signalled || result == WaitResult::Abandoned;
}

}  // namespace

StartupLock::StartupLock() : mutex_(Os().CreateMutexA(kStartupLockName)) {
    if (mutex_ == 0) return;
    held_ = LockTaken(Os().WaitForSingleObject(mutex_, kStartupLockTimeoutMs));
}

void StartupLock::Release() {
    if (mutex_ == 0) return;
    Platform& os = Os();
    if (held_) os.ReleaseMutex(mutex_);
    os.CloseHandle(mutex_);
    mutex_ = 0;
    held_ = false;
}

}  // namespace velumbra
