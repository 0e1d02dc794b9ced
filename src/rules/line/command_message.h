// A command to the running instance, as its window receives it: the text it
// carries, taken only when it is what the protocol sends, and the answer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/text.h"
#include "rules/keys/key_uses.h"

namespace velumbra {

// The data of a WM_COPYDATA as it came: its tag (dwData), its bytes and
// their count (cbData).
struct SentData {
    std::uintptr_t tag = 0;
    const char* bytes = nullptr;
    std::size_t size = 0;
};

// The line it carries: taken where the tag is this protocol's and the bytes
// hold a text of exactly that size, its terminator the last byte and no
// other before it, no longer than a command line can be; under the first
// version's tag, of ASCII alone. False for anything else: nothing is read
// past its size.
bool ReadSentLine(const SentData& sent, Text& line);

// What the running one could not have of what a command asked, told back to
// the start that sent it; besides these, each key another program holds
// (KeyTakenProblem, rules/keys/key_uses.h).
enum CommandProblem : unsigned {
    kLineRefused = 1,      // not a line of the protocol, or one with a problem
    kShowsInCaptures = 8,  // "/private": the system cannot keep it out of them
};

// The answer: an exit status, and the problems where there are any.
long CommandAnswer(int status, unsigned problems);
// An answer read back: false where it is none of this protocol's.
bool ReadCommandAnswer(long answer, int& status, unsigned& problems);

// Of ASCII alone: the same in every text of the systems.
bool IsAscii(Text text);

}  // namespace velumbra
