// The backdrop: the program's one window, the tracking pass that shows,
// places and hides it, what it covers, and its hook into the shell's
// notifications.
#pragma once

#include "backdrop/fade_in.h"
#include "backdrop/pause_key.h"
#include "backdrop/window_to_follow.h"
#include "base/owner.h"
#include "base/values.h"
#include "platform/class_name.h"
#include "platform/platform.h"
#include "rules/cover.h"
#include "rules/options.h"

namespace velumbra {

class Backdrop final : public BackdropEvents {
public:
    explicit Backdrop(Platform os);
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Makes the window, hidden, in the options' colour; hooks it into the
    // shell's notifications and asks for a first tracking pass, so that a
    // console in front has its backdrop at once. A step that fails is passed
    // over. False when the window could not be made.
    bool Load(const Options& options);

    // One tracking pass: brings the backdrop in line with the window in front.
    void TrackForeground();
    // After a display change: a shown backdrop is fitted at once to what it
    // must cover now, where it lies in z-order.
    void FitToDisplay();

    void OnTrackingRequest() override;
    void OnTimer(unsigned timer) override;
    // Takes the hook away first, so that nothing more reaches the program.
    void OnClose() override;
    void OnDisplayChange() override;
    // The pause key: pauses, or resumes with a pass at once.
    void OnHotKey(unsigned id) override;
    void OnShellNotification(MessageParam code, WindowHandle about) override;
    void OnMouseMove() override;
    // Hidden by the next pass.
    void OnActivated() override;
    // Put back among the ordinary windows by the next pass.
    void OnPlacedTopmost() override;

    // Why the pause key could not be had, where it was asked for.
    HotKeyProblem PauseKeyProblem() const { return pauseKeyProblem_; }

private:
    // The hook in front of a window's own procedure, taken away when freed.
    struct ShellHook {
        using Handle = OwnWindow*;
        static constexpr Handle kNone = nullptr;
        static void Free(OwnWindow* hooked) { hooked->UnhookShellNotifications(); }
    };

    // The shell hook (shell_hook.cpp).
    void InstallShellHook();
    void RemoveShellHook() { shellHook_.Reset(); }

    // The tracking pass (tracking.cpp).
    void ShowBehind(WindowHandle window);
    // Directly behind window; where that is topmost, at the top of the
    // ordinary windows instead, so that the backdrop is never topmost.
    void PlaceBehind(WindowHandle window);
    // Where the backdrop became topmost all the same, and the pass does not
    // place it anew: behind wasBehind, or with none among the ordinary
    // windows.
    void PutBackAmongOrdinaryWindows(WindowHandle wasBehind);
    // Every hide: at once, ending a fade that is running.
    void Hide();
    // "/class=*": behind another window that counts, in z-order only.
    void MoveBehind(WindowHandle window);

    // "/opacity=" and "/fade=": translucent, or fading in, where the system
    // can; opaque otherwise.
    void MakeTranslucent();
    // "/hotkey=": registered, or the problem kept for the warning.
    void RegisterPauseKey();

    // What it covers (covering.cpp): reads what the mode needs, and no more.
    CoverShape CoverFor(WindowHandle window);
    CoverShape CoverForMonitor(int holding);
    CoverShape CoverOrPrimary(CoverReading& reading);
    // The monitors, read at the first need and again after a display change.
    const MonitorList& Monitors();
    // The monitor that holds the window, from where it is; -1 where that
    // cannot be read.
    int MonitorHoldingWindow(WindowHandle window);
    // "/monitor=console" and "others": refits a shown backdrop when the
    // window it lies behind has moved to another monitor than the one it
    // covers by. A pass reads where the window is, and no more unless it
    // moved.
    void FollowToMonitorOf(WindowHandle window);

    Platform os_;
    Options options_;
    WindowHandle self_ = 0;  // the backdrop's own window, once made
    Owner<ShellHook> shellHook_;
    WindowHandle behind_ = 0;  // the window a shown backdrop lies behind
    // "/monitor=console" and "others": the monitors as last read, the one it
    // covers by, and where the window it follows was at the last look.
    MonitorList monitors_;
    bool monitorsRead_ = false;
    int coveredMonitor_ = -1;
    WindowHandle followed_ = 0;
    ScreenArea followedArea_;
    // What a pass reads of the window in front, and of its root owner.
    ClassNameReader frontClass_;
    WindowReaders readers_;
    FadeIn fade_;
    PauseKey pauseKey_;
    bool paused_ = false;        // hidden by the pause key until it is pressed again
    bool strayTopmost_ = false;  // made topmost since the last pass
    HotKeyProblem pauseKeyProblem_ = HotKeyProblem::None;
};

}  // namespace velumbra
