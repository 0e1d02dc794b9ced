// One press of the pause key, one toggle. A key held down repeats, on every
// system (Windows before 7 refuses MOD_NOREPEAT, and Wine ignores it), so
// after a press further ones are repeats until the key has been let go. The
// key counts as let go once it was seen up at two looks in a row: under X a
// held key's repeats come as a release and a press at once, and a look may
// fall between the two.
#pragma once

#include "rules/keys/key_uses.h"

namespace velumbra {

struct KeyGuard {
    bool held = false;     // a press toggled, and the key was not let go since
    unsigned upLooks = 0;  // looks in a row that saw the key up
};

// A press: true when it toggles, false for a repeat.
bool PressToggles(KeyGuard& guard);
// A look at the key while it is held: true once it counts as let go, and the
// next press toggles again. Looks that come more often need more of them
// in a row: the span they cover is what tells a release from a repeat.
constexpr unsigned kUpLooksToLetGo = 2;
bool LetGo(KeyGuard& guard, bool keyDown, unsigned upLooksNeeded = kUpLooksToLetGo);

// How a held key's release is looked for: a look every so often, and so many
// up in a row that let it go.
struct ReleaseLooks {
    unsigned everyMs;
    unsigned upLooks;
};
// Often enough that a second press right after a release counts, seldom
// enough to cost nothing while the key is held. The peek key's release
// shows the backdrop again: where nothing else sees it, it is looked for as
// often as a window's timer runs (USER_TIMER_MINIMUM), and let go after as
// long up as the others; where the release comes as raw input (Windows XP
// on), the looks are a safety net only, for a keyboard whose input does not
// reach the program (a window of a higher integrity level in front), and a
// key state that reads up while it is held (Wine's, for keys sent by
// SendInput): a second up lets it go.
ReleaseLooks ReleaseLooksFor(KeyUse use, bool releaseComesAsInput);

}  // namespace velumbra
