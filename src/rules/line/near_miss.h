// The switch a word that holds none nearly is: "/opacty=60" is one letter
// from "/opacity=", "/termnials" two letters swapped from "/terminals".
#pragma once

#include "base/text.h"
#include "rules/line/switches.h"

namespace velumbra {

// The switch nearest the word's name (up to and with its "=", letter case
// aside): at most one edit away for a switch of three to five characters,
// two for a longer one, where an edit is a letter added, left out, changed,
// or two beside each other swapped; the first of equals. False where none
// is that near (never "/r", "/?" or "/h", which too many words are near, nor
// a close: "/rs", "/rh", "/close").
bool NearestSwitch(Text word, SwitchId& nearest);

}  // namespace velumbra
