// A later start's command, taken while the backdrop runs: "/set" changes the
// settings the line names, in the same window, without a flash; "/pause",
// "/resume" and "/toggle" do what the pause key does.
#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "rules/line/warnings.h"
#include "rules/system/privacy.h"

namespace velumbra {

namespace {

// Whether the line has a problem a start would name: such a line is refused
// whole.
bool HasProblems(Text line, const Options& options) {
    char nothing = 0;
    TextWriter nowhere(&nothing, 0);
    return WriteWarning(nowhere, line, options, BackdropProblems{}, WarningFor::Command);
}

}  // namespace

// Never trusted: a line that is not the protocol's, one that names no
// command, or one a start would name a problem of, changes nothing.
long Backdrop::OnCommand(const SentData& sent) {
    Text line;
    if (!ReadSentLine(sent, line)) return CommandAnswer(kExitLineRefused, kLineRefused);
    const Options options = ReadOptions(line, &settings_);
    const Command& command = options.command;
    // A line that names no command asks for nothing: it is not taken.
    if (!command.ToRunningOne() || HasProblems(line, options))
        return CommandAnswer(kExitLineRefused, kLineRefused);
    if (command.set) {
        const unsigned problems = ApplySettings(options.settings);
        if (problems != 0) return CommandAnswer(kExitLineRefused, problems);
    }
    if (command.pause) SetPaused(true);
    if (command.resume) SetPaused(false);
    if (command.toggle) SetPaused(!paused_);
    return CommandAnswer(kExitOk, 0);
}

unsigned Backdrop::ApplySettings(const Settings& next) {
    if (next.keepOutOfCaptures && !keptOutOfCaptures_ && !CanKeepOutOfCaptures(os_.run.Version()))
        return kShowsInCaptures;
    // A key that cannot be had undoes the keys changed before it.
    for (std::size_t use = 0; use < kKeyUses; ++use) {
        if (SameKey(next.keys[use], settings_.keys[use]) ||
            keys_[use].Change(self_, settings_.keys[use], next.keys[use]))
            continue;
        for (std::size_t changed = 0; changed < use; ++changed)
            if (!SameKey(next.keys[changed], settings_.keys[changed]))
                keys_[changed].Change(self_, next.keys[changed], settings_.keys[changed]);
        return KeyTakenProblem(static_cast<KeyUse>(use));
    }
    const bool colour = next.hasColour != settings_.hasColour || next.colour != settings_.colour;
    const bool layering = next.opacityPercent != settings_.opacityPercent ||
                          next.fadeInMs != settings_.fadeInMs ||
                          next.fadeOutMs != settings_.fadeOutMs;
    const bool tray = next.tray != settings_.tray;
    // A peek key given back (or another in its place) ends its peek.
    if (!SameKey(next.Key(KeyUse::Peek), settings_.Key(KeyUse::Peek))) peeking_ = false;
    settings_ = next;
    // Black where no colour is asked for any more.
    if (colour) os_.window.SetColour(settings_.hasColour ? settings_.colour : 0);
    if (layering) ApplyLayering();
    // The tip anew, as it may say the opacity.
    if (!tray)
        tray_.Tell(TipFacts());
    else if (settings_.tray)
        tray_.Show(TipFacts());
    else
        tray_.Remove();
    ApplyPrivacy();
    follower_.DisplayChanged();
    ListenAsNeeded();
    PlaceAgain();
    return 0;
}

void Backdrop::PlaceAgain() {
    if (HeldHidden()) return;
    if (!Shown()) {
        TrackForeground();
        return;
    }
    const WindowHandle foreground = os_.windows.Foreground();
    const WindowToFollow found = FindWindowToFollow(os_.windows, self_, settings_, foreground,
                                                    frontClass_.Read(os_.windows, foreground),
                                                    os_.windows.IsMinimised(foreground), readers_);
    switch (found.verdict) {
        case WindowVerdict::Counts: PlaceAndFitBehind(found.window); return;
        case WindowVerdict::LeavesBackdropAsItIs:
            FitAroundLit(follower_.ShapeFor(settings_.monitor, behind_));
            return;
        case WindowVerdict::HidesBackdrop:
        case WindowVerdict::DoesNotCount: Hide(); return;
    }
}

}  // namespace velumbra
