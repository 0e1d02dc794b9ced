// What the instance that starts says about its command line: one box that
// names each problem and what was done instead. It formats what the reading
// recorded, and reads the line only for its words.
#pragma once

#include "base/text.h"
#include "rules/hot_key.h"
#include "rules/options.h"

namespace velumbra {

// Writes the warning for the command line that gave options: each word
// that holds no switch (blank-separated, quotes respected), each value a
// switch does not take, and the pause key that could not be had. False, and
// nothing written, where nothing is wrong. At most kMostProblems are named,
// and each word is cut short, so that the box fits a screen of 640 x 480.
bool WriteWarning(TextWriter& text, Text arguments, const Options& options, HotKeyProblem pauseKey);

constexpr int kMostProblems = 8;
// Longest part of a word or value a problem quotes.
constexpr std::size_t kLongestQuoted = 32;

}  // namespace velumbra
