// The backdrop's window on Windows: its class, the window, its tick timer and
// its background brush, its window procedure, its registration for the
// shell's notifications and its hooks for the events about other windows.
// Every message to the window is handled here and raised as an event.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/own_window.h"
#include "win32/late_bound.h"
#include "win32/owners.h"

namespace velumbra {

class Win32OwnWindow final : public OwnWindow {
public:
    Win32OwnWindow(HINSTANCE instance, LateBound& late);
    Win32OwnWindow(const Win32OwnWindow&) = delete;
    Win32OwnWindow& operator=(const Win32OwnWindow&) = delete;

    bool Create(BackdropEvents& events) override;
    WindowHandle Handle() override;
    bool IsVisible() override;
    void PlaceBehind(WindowHandle window) override;
    void PlaceAtTopOfOrdinaryWindows() override;
    void ShowWithoutActivation() override;
    void Hide() override;
    void Fit(const CoverShape& shape) override;
    bool SetColour(std::int32_t colour) override;
    bool MakeLayered(bool clickThrough, std::uint8_t alpha) override;
    void SetAlpha(std::uint8_t alpha) override;
    void MakeOpaque() override;
    bool KeepOutOfCaptures(bool keep) override;
    void RequestTracking() override;
    void RequestClose() override;
    void StartTimer(WindowTimerId timer, unsigned intervalMs) override;
    void StopTimer(WindowTimerId timer) override;
    bool ListenToShell(ShellRegistration registration) override;
    bool FollowWindowsOf(const ProcessId* processes, int count) override;
    bool WatchKeyReleases(bool watch) override;
    void GiveActivationTo(WindowHandle window) override;

private:
    static Win32OwnWindow* From(HWND window);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // An event about another window, raised where it is a top-level one's.
    static void CALLBACK WindowEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                     LONG child, DWORD thread, DWORD time);
    // The hooks for the events about other windows, while listened to: each
    // range's for each process followed, unhooked all together.
    class WinEventHooks {
    public:
        explicit WinEventHooks(LateBound& late) : late_(late) {}
        ~WinEventHooks() { Reset(); }
        WinEventHooks(const WinEventHooks&) = delete;
        WinEventHooks& operator=(const WinEventHooks&) = delete;
        // Holds it, where it is one.
        void Add(HWINEVENTHOOK hook) {
            if (hook != nullptr) hooks_[count_++] = hook;
        }
        void Reset();

    private:
        static constexpr int kRanges = 4;
        LateBound& late_;
        int count_ = 0;
        HWINEVENTHOOK hooks_[kMostFollowedProcesses * kRanges];
    };
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    LateBound& late_;
    BackdropEvents* events_ = nullptr;
    HBRUSH background_;  // ownBrush_, or a stock or system brush nobody frees
    // The shell's message that its taskbar was made anew.
    UINT taskbarCreated_ = 0;
    // The shell's notifications come as this message while the window
    // listens: from ListenToShell to its close request.
    UINT shellHookMessage_ = 0;
    bool listening_ = false;
    bool hasRegion_ = false;     // covering parts of its place alone
    bool watchingKeys_ = false;  // the keyboard's raw input comes to it
    // Declared so that they go in this order: the timer, the windows, the
    // brush, the class.
    OwnedWindowClass class_;
    OwnedBrush ownBrush_;
    OwnedWindow window_;
    Owner<WindowTimer> tick_;
    WinEventHooks windowEvents_;
};

}  // namespace velumbra
