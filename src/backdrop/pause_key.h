// "/hotkey=": the key that pauses and resumes the backdrop, registered for
// its window and given back when it closes.
#pragma once

#include "base/owner.h"
#include "platform/program_run.h"
#include "rules/hot_key.h"

namespace velumbra {

class PauseKey {
public:
    // The id its WM_HOTKEY carries.
    static constexpr unsigned kId = 1;

    explicit PauseKey(ProgramRun& run);

    // With MOD_NOREPEAT where the system takes that flag, else without it;
    // Taken when another program holds the key.
    HotKeyProblem Register(WindowHandle window, const HotKey& key);
    void Release() { registration_.Reset(); }

private:
    struct Registration {
        using Handle = unsigned;
        static constexpr Handle kNone = 0;
        ProgramRun* run = nullptr;
        WindowHandle window = 0;
        void Free(unsigned id) const { run->UnregisterHotKey(window, id); }
    };

    ProgramRun& run_;
    Owner<Registration> registration_;
};

}  // namespace velumbra
