// Velumbra sets no timer with a callback, so a timer message that carries an
// address is another program's: dispatched, the address would be called.
// The program's own loop passes such a message over; around the loops that
// are not its own (a box's, a menu's), a hook on the thread makes it nothing
// before they dispatch it.
#pragma once

#include <windows.h>

#include "win32/owners.h"

namespace velumbra {

inline bool IsTimerCallback(const MSG& message) {
    return message.message == WM_TIMER && message.lParam != 0;
}

// The hook, while it lives.
class TimerCallbacksRefused {
public:
    TimerCallbacksRefused()
        : hook_(SetWindowsHookExA(WH_GETMESSAGE, &Refuse, nullptr, GetCurrentThreadId())) {}

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM removed, LPARAM message) {
        auto* taken = reinterpret_cast<MSG*>(message);
        if (code == HC_ACTION && IsTimerCallback(*taken)) taken->message = WM_NULL;
        return CallNextHookEx(nullptr, code, removed, message);
    }
    OwnedHook hook_;
};

}  // namespace velumbra
