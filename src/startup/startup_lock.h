// Keeps Velumbra's own starts apart, so that the look for a running instance
// and the making of the backdrop are one step among them. Bounded, and never
// worse than no lock: a start that cannot have it in time, or at all, goes
// on without it.
#pragma once

#include "platform/types.h"

namespace velumbra {

class StartupLock {
public:
    // Waits for the lock, up to its limit.
    StartupLock();
    ~StartupLock() { Release(); }
    StartupLock(const StartupLock&) = delete;
    StartupLock& operator=(const StartupLock&) = delete;

    // Lets go of it (when held) and closes the mutex; once only.
    void Release();

private:
    KernelHandle mutex_ = 0;
    bool held_ = false;
};

}  // namespace velumbra
