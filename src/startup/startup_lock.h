// Keeps Velumbra's own starts apart, so that the look for a running instance
// and the making of the backdrop are one step among them. Bounded, and never
// worse than no lock: a start that cannot have it in time, or at all, goes
// on without it. Let go of when it goes.
#pragma once

#include "base/owner.h"
#include "platform/platform.h"

namespace velumbra {

class StartupLock {
public:
    // Waits for the lock, up to its limit.
    explicit StartupLock(Platform& os);

private:
    struct OpenMutex {
        using Handle = KernelHandle;
        static constexpr Handle kNone = 0;
        Platform* os;
        void Release(KernelHandle mutex) { os->CloseHandle(mutex); }
    };
    struct HeldMutex {
        using Handle = KernelHandle;
        static constexpr Handle kNone = 0;
        Platform* os;
        void Release(KernelHandle mutex) { os->ReleaseMutex(mutex); }
    };

    // Declared in this order, so that the lock is let go before its handle
    // is closed.
    Owner<OpenMutex> mutex_;
    Owner<HeldMutex> held_;
};

}  // namespace velumbra
