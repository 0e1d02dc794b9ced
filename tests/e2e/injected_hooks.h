// The hooks the harness sets in velumbra.exe's process (injected_hooks_dll.cpp).
#pragma once

#include <windows.h>

namespace e2e {

// One hook of the test library, set for a thread (0: every thread) while it
// lives.
class TestHook {
public:
    TestHook(int type, const char* procedure, DWORD threadId);
    ~TestHook();
    TestHook(const TestHook&) = delete;
    TestHook& operator=(const TestHook&) = delete;
    bool set() const { return hook_ != nullptr; }

private:
    HMODULE library_ = nullptr;
    HHOOK hook_ = nullptr;
};

// The message PaintOver answers, wParam the colour.
UINT PaintOverMessage();

// How many timer messages but the tick's the window took since CountTimers
// was set (a property of the window, readable from another process).
UINT_PTR TimersCounted(HWND window);

}  // namespace e2e
