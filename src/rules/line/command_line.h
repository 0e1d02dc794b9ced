// The argument text of the start: what follows the program's own path; and
// its words.
#pragma once

#include <cstddef>

#include "base/text.h"

namespace velumbra {

// The argument text of a full command line as the system hands it over:
// the program's path (quoted, possibly with blanks, or unquoted) and the
// blanks and tabs after it are skipped.
const char* ArgumentText(const char* fullCommandLine);

// The next word of the line from position (0: the first), moving it on:
// blank-separated, a run between double quotes kept whole, blanks and all;
// at is where it begins. False past the last.
bool NextWord(Text line, std::size_t& position, Text& word, std::size_t& at);
// A word quoted whole ("/class=Window Class" in a shortcut), as one written
// without the quotes; any other as it is.
Text Unquoted(Text word);

}  // namespace velumbra
