// Keeps Velumbra's own starts apart, so that the look for a running instance
// and the making of the backdrop are one step among them. Bounded, and never
// worse than no lock: a start that cannot have it in time, or at all, goes
// on without it. Let go of when it goes.
#pragma once

#include "base/owner.h"
#include "platform/program_run.h"

namespace velumbra {

class StartupLock {
public:
    // Waits for the lock, up to its limit.
    explicit StartupLock(ProgramRun& run);

private:
    struct OpenLock {
        using Handle = KernelHandle;
        static constexpr Handle kNone = kNoKernelHandle;
        ProgramRun* run = nullptr;
        void Free(KernelHandle lock) const { run->CloseLock(lock); }
    };
    struct HeldLock {
        using Handle = KernelHandle;
        static constexpr Handle kNone = kNoKernelHandle;
        ProgramRun* run = nullptr;
        void Free(KernelHandle lock) const { run->LetGoOfLock(lock); }
    };

    // Declared in this order, so that the lock is let go before its handle
    // is closed.
    Owner<OpenLock> lock_;
    Owner<HeldLock> held_;
};

}  // namespace velumbra
