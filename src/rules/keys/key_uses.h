// What each of the program's keys is for, in one list: a new key is one
// row, and its use, its id, the timer that looks for its release and its
// place among the problems a command answers are made from it.
#pragma once

#include <cstddef>

#include "base/text.h"
#include "rules/line/switches.h"

namespace velumbra {

// ROW(Use, the switch that names it, its bit among the problems a running
// Velumbra answers a command with (the protocol: base/protocol.h), what a
// box calls it). "/hotkey=" pauses and resumes, "/pin=" pins the window in
// front, "/darker=" and "/lighter=" step the opacity, "/peek=" shows every
// window while held.
#define VELUMBRA_KEY_USES(ROW)                  \
    ROW(Pause, HotKey, 0x02u, "pause key")      \
    ROW(Pin, Pin, 0x04u, "pin key")             \
    ROW(Darker, Darker, 0x10u, "darker key")    \
    ROW(Lighter, Lighter, 0x20u, "lighter key") \
    ROW(Peek, Peek, 0x40u, "peek key")

enum class KeyUse : unsigned char {
#define VELUMBRA_KEY_USE_ID(use, keySwitch, problem, called) use,
    VELUMBRA_KEY_USES(VELUMBRA_KEY_USE_ID)
#undef VELUMBRA_KEY_USE_ID
        Count
};
constexpr std::size_t kKeyUses = static_cast<std::size_t>(KeyUse::Count);

constexpr std::size_t IndexOf(KeyUse use) { return static_cast<std::size_t>(use); }
constexpr KeyUse KeyUseAt(std::size_t index) { return static_cast<KeyUse>(index); }

// The switch that names the key; and the use of a key switch, false for a
// switch that names no key.
SwitchId SwitchOfKey(KeyUse use);
bool KeyOfSwitch(SwitchId id, KeyUse& use);
// The problem a running Velumbra answers where another program holds it.
unsigned KeyTakenProblem(KeyUse use);
// What a box calls it: "pause key".
Text KeyCalled(KeyUse use);

}  // namespace velumbra
