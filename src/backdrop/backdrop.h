// The backdrop: the program's one window, the tracking pass that shows,
// places and hides it, and what it makes of the shell's notifications; with
// what it covers, its fade in and its pause key, each a part of its own.
#pragma once

#include "backdrop/fade_in.h"
#include "backdrop/monitor_follower.h"
#include "backdrop/pause_key.h"
#include "backdrop/window_to_follow.h"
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

    // Makes the window, hidden, in the settings' colour; has it listen to
    // the shell's notifications and asks for a first tracking pass, so that
    // a console in front has its backdrop at once. A step that fails is
    // passed over. False when the window could not be made.
    bool Load(const Settings& settings);

    // One tracking pass: brings the backdrop in line with the window in front.
    void TrackForeground();
    // After a display change: a shown backdrop is fitted at once to what it
    // must cover now, where it lies in z-order.
    void FitToDisplay();

    void OnTrackingRequest() override;
    void OnTimer(WindowTimerId timer) override;
    // Ends a fade and gives the pause key back.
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

    // Why the pause key named could not be had (another program holds it).
    HotKeyProblem PauseKeyProblem() const { return pauseKeyProblem_; }

private:
    // The shell's notifications (shell_hook.cpp).
    void ListenToShell();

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
    // "/monitor=console" and "others": refitted where the window it lies
    // behind moved to another monitor.
    void FollowToMonitorOf(WindowHandle window);

    // "/opacity=" and "/fade=": translucent, or fading in, where the system
    // can; opaque otherwise.
    void MakeTranslucent();
    // "/hotkey=": registered, or why it could not be kept for the warning.
    void RegisterPauseKey();

    Platform os_;
    Settings settings_;
    WindowHandle self_ = kNoWindow;    // the backdrop's own window, once made
    WindowHandle behind_ = kNoWindow;  // the window a shown backdrop lies behind
    // What a pass reads of the window in front, and of its root owner.
    ClassNameReader frontClass_;
    WindowReaders readers_;
    MonitorFollower follower_;
    FadeIn fade_;
    PauseKey pauseKey_;
    bool paused_ = false;        // hidden by the pause key until it is pressed again
    bool strayTopmost_ = false;  // made topmost since the last pass
    HotKeyProblem pauseKeyProblem_ = HotKeyProblem::None;
};

}  // namespace velumbra
