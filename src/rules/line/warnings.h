// What the instance that starts says about its command line: one box that
// names each problem, in the order of the line, and what was done instead.
// It formats what the reading recorded, and reads the line only for its
// words.
#pragma once

#include "base/text.h"
#include "rules/line/options.h"

namespace velumbra {

// What the backdrop could not do of what the line asked.
struct BackdropProblems {
    bool keyTaken[kKeyUses] = {};  // another program holds that key
    bool showsInCaptures = false;  // "/private": the system cannot keep it out of them
};

// Whom the warning is for: a start that runs on with the rest of its line;
// a command whose line the running one takes whole or not at all, or a
// start that does nothing as its line asks for two things; or a start that
// ends as Velumbra runs already, nothing of its line used.
enum class WarningFor { Start, Command, Running };

// Writes the warning for the command line that gave options: each word
// that is no switch (blank-separated, quotes respected), with the switch it
// nearly is, or that holds "/r" inside it; each value a switch does not
// take; each switch given twice; a key that another key switch names; a
// stop word; a second command; and what the backdrop could not do. False, and nothing written,
// where nothing is wrong. At most kMostProblems are named, each word is cut short, and lines are
// broken at blanks only, never inside a switch, so that the box fits a screen of 640 x 480.
bool WriteWarning(TextWriter& text, Text arguments, const Options& options,
                  const BackdropProblems& backdrop, WarningFor forWhom = WarningFor::Start);

constexpr int kMostProblems = 8;
// Longest part of a word or value a problem quotes.
constexpr std::size_t kLongestQuoted = 32;
// Longest line: a box under Wine shows about 48 characters unbroken.
constexpr std::size_t kLongestBoxLine = 48;

}  // namespace velumbra
