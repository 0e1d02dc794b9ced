// The keys of the program's key switches, "/hotkey=" that pauses and
// resumes the backdrop among them, and how each is written and named.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

// RegisterHotKey's modifiers.
constexpr unsigned kModAlt = 0x0001;
constexpr unsigned kModControl = 0x0002;
constexpr unsigned kModShift = 0x0004;
constexpr unsigned kModWin = 0x0008;
// Holding the key down does not repeat it; Windows 7 and later take it.
constexpr unsigned kModNoRepeat = 0x4000;

// A key with its modifiers; no key where virtualKey is 0.
struct KeyChord {
    unsigned modifiers = 0;
    unsigned virtualKey = 0;
    bool Named() const { return virtualKey != 0; }
};

inline bool SameKey(const KeyChord& a, const KeyChord& b) {
    return a.modifiers == b.modifiers && a.virtualKey == b.virtualKey;
}

// One or more of ctrl, alt, shift and win, each once, in any order and
// letter case, joined by "+", then "+" and one key: a letter, a digit, F1
// to F12, or up, down, left, right, space, pageup, pagedown, home, end,
// insert, delete, plus or minus (the keypad's). False, and chord untouched,
// for anything else.
bool ReadKeyChord(Text value, KeyChord& chord);

// The chord as Windows names shortcuts: "Ctrl+Alt+B", "Win+Shift+F9".
void WriteKeyName(TextWriter& text, const KeyChord& chord);

}  // namespace velumbra
