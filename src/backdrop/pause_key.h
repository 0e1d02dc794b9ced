// "/hotkey=": the key that pauses and resumes the backdrop, registered for
// its window and given back when it closes.
#pragma once

#include "base/owner.h"
#include "platform/platform.h"
#include "rules/hot_key.h"

namespace velumbra {

class PauseKey {
public:
    // The id its WM_HOTKEY carries.
    static constexpr unsigned kId = 1;

    explicit PauseKey(Platform& os);

    // With MOD_NOREPEAT where the system takes that flag, else without it;
    // Taken when another program holds the key.
    HotKeyProblem Register(WindowHandle window, const HotKey& key);
    void Release() { registration_.Reset(); }

private:
    struct Registration {
        using Handle = unsigned;
        static constexpr Handle kNone = 0;
        Platform* os = nullptr;
        WindowHandle window = 0;
        void Release(unsigned id) { os->UnregisterHotKey(window, id); }
    };

    Platform& os_;
    Owner<Registration> registration_;
};

}  // namespace velumbra
