// The argument text of the start: what follows the program's own path.
#pragma once

namespace velumbra {

// The argument text of a full command line as the system hands it over:
// the program's path (quoted, possibly with blanks, or unquoted) and the
// blanks and tabs after it are skipped.
const char* ArgumentText(const char* fullCommandLine);

}  // namespace velumbra
