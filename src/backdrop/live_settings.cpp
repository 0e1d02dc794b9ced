// A later start's command, taken while the backdrop runs: "/set" changes the
// settings the line names, in the same window, without a flash; "/pause",
// "/resume" and "/toggle" do what the pause key does. The darker and lighter
// keys change the opacity the same way.
#include "backdrop/backdrop.h"
#include "base/protocol.h"
#include "rules/line/warnings.h"
#include "rules/look/dimming.h"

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
    if (command.toggle) SetPaused(!hold_.Paused());
    return CommandAnswer(kExitOk, 0);
}

unsigned Backdrop::ApplySettings(const Settings& next) {
    if (privacy_.Refuses(next.keepOutOfCaptures, facts_.keepsOutOfCaptures))
        return kShowsInCaptures;
    if (const unsigned problem = keys_.Change(settings_, next)) return problem;
    const bool colour = next.hasColour != settings_.hasColour || next.colour != settings_.colour;
    const bool layering = next.opacityPercent != settings_.opacityPercent ||
                          next.fadeInMs != settings_.fadeInMs ||
                          next.fadeOutMs != settings_.fadeOutMs;
    const bool tray = next.tray != settings_.tray;
    // A peek key given back (or another in its place) ends its peek.
    if (!SameKey(next.Key(KeyUse::Peek), settings_.Key(KeyUse::Peek))) {
        peek_.Stop();
        hold_.EndPeek();
    }
    settings_ = next;
    // Black where no colour is asked for any more.
    if (colour) os_.window.SetColour(settings_.hasColour ? settings_.colour : 0);
    if (layering)
        translucency_.Configure(settings_.opacityPercent, settings_.fadeInMs, settings_.fadeOutMs);
    // The tip anew, as it may say the opacity.
    if (!tray)
        tray_.Tell(TipFacts());
    else if (settings_.tray)
        tray_.Show(facts_.trayRecordOf2000, TipFacts());
    else
        tray_.Remove();
    privacy_.Configure(settings_.keepOutOfCaptures, facts_.keepsOutOfCaptures);
    group_.Configure(settings_.group);
    fullScreen_.Configure(settings_.fullScreenHides);
    monitor_.DisplayChanged();
    ListenAsNeeded();
    PlaceAgain();
    return 0;
}

void Backdrop::PlaceAgain() {
    if (hold_.Hidden()) return;
    Pass(PassKind::SettingsChanged);
}

// Layered anew, as "/set /opacity=" layers it; nothing else changes, so
// the backdrop is not placed or fitted again.
void Backdrop::StepOpacity(bool darker) {
    const unsigned next = SteppedOpacity(settings_.opacityPercent, darker);
    if (next == settings_.opacityPercent) return;
    settings_.opacityPercent = next;
    translucency_.Configure(next, settings_.fadeInMs, settings_.fadeOutMs);
    tray_.Tell(TipFacts());
}

}  // namespace velumbra
