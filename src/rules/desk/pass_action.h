// What a tracking pass does, from the verdict on the window the backdrop is
// to lie behind.
#pragma once

#include "rules/desk/window_verdict.h"

namespace velumbra {

enum class PassAction { NoChange, Hide, ShowBehind, MoveBehind };

// A hidden backdrop shows behind a window that counts, and a shown one hides
// for a window that hides it or does not count. A shown backdrop moves
// behind another window that counts only where it follows every window
// ("/class=*"); sameAsBehind: it lies behind that window already.
PassAction ChoosePassAction(WindowVerdict verdict, bool backdropVisible, bool sameAsBehind,
                            bool followsEveryWindow);

}  // namespace velumbra
