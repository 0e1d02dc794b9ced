// The backdrop: the program's one window, the tracking pass that shows,
// places and hides it, what it covers, and its hook into the shell's
// notifications.
#pragma once

#include "backdrop/fade_in.h"
#include "backdrop/pause_key.h"
#include "base/owner.h"
#include "base/values.h"
#include "base/win32_numbers.h"
#include "platform/class_name.h"
#include "platform/platform.h"
#include "rules/cover.h"
#include "rules/options.h"

namespace velumbra {

class Backdrop final : public BackdropEvents {
public:
    explicit Backdrop(Platform& os);
    // Puts the window's own procedure back, if the hook is still in front.
    ~Backdrop();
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
    void OnClose() override;
    void OnDisplayChange() override;
    // The pause key: pauses, or resumes with a pass at once.
    void OnHotKey(unsigned id) override;

    // What a box is to say after the load, or nullptr: the pause key that
    // could not be had.
    const char* Warning() const { return hasWarning_ ? warning_ : nullptr; }

private:
    friend MessageResult VELUMBRA_WINAPI BackdropHookProc(WindowHandle, unsigned, MessageParam,
                                                          MessageLong);

    // The window procedure the hook stands in front of, put back on release.
    struct PreviousProcedure {
        using Handle = WindowProc;
        static constexpr Handle kNone = nullptr;
        Platform* os = nullptr;
        WindowHandle window = 0;
        void Release(WindowProc previous) { os->SetWindowLongProc(window, kGwlWndProc, previous); }
    };

    void InstallShellHook();
    void RemoveShellHook();
    MessageResult OnHookedMessage(WindowHandle window, unsigned message, MessageParam wParam,
                                  MessageLong lParam);
    void RequestTracking(WindowHandle backdrop);
    void ShowBehind(WindowHandle window);
    // Every hide: at once, ending a fade that is running.
    void Hide();
    // "/class=*": behind each window in front that counts, in z-order only.
    void FollowForeground(WindowHandle foreground, Text className, bool minimised, bool visible);
    void MoveBehind(WindowHandle window);
    // "/opacity=" and "/fade=": translucent, or fading in, where the system
    // can; opaque otherwise.
    void MakeTranslucent();
    // "/hotkey=": registered, or a warning that says why not.
    void RegisterPauseKey();

    // Where the backdrop goes, with the console in front: reads what the
    // mode needs, and no more.
    ScreenArea CoverFor(WindowHandle console);
    ScreenArea CoverForMonitor(MonitorHandle monitor);
    ScreenArea CoverOrPrimary(CoverReading& reading);
    // "/monitor=console": moves a shown backdrop to the console's monitor
    // when the console is on another one than the one covered.
    void FollowConsole(WindowHandle console);
    void MoveTo(const ScreenArea& area);

    Platform& os_;
    Options options_;
    unsigned shellHookMessage_ = 0;
    Owner<PreviousProcedure> previousProcedure_;
    MonitorHandle coveredMonitor_ = 0;  // "/monitor=console": the monitor covered
    WindowHandle behind_ = 0;           // the window a shown backdrop lies behind
    ClassNameReader classNames_;
    FadeIn fade_;
    PauseKey pauseKey_;
    bool paused_ = false;  // hidden by the pause key until it is pressed again
    static constexpr std::size_t kWarningSize = 320;
    char warning_[kWarningSize];
    bool hasWarning_ = false;
};

// The window procedure the hook puts in front of the backdrop's own: hands
// every message to the hooked backdrop.
MessageResult VELUMBRA_WINAPI BackdropHookProc(WindowHandle window, unsigned message,
                                               MessageParam wParam, MessageLong lParam);

}  // namespace velumbra
