#include "rules/command_line.h"

#include "base/text.h"

namespace velumbra {

const char* ArgumentText(const char* fullCommandLine) {
    if (fullCommandLine == nullptr) return "";
    const char* at = fullCommandLine;
    while (IsBlank(*at)) ++at;
    if (*at == '"') {
        // A quoted path ends at its closing quote, as the C runtime reads it.
        ++at;
        while (*at != '\0' && *at != '"') ++at;
        if (*at == '"') ++at;
    } else {
        while (*at != '\0' && !IsBlank(*at)) ++at;
    }
    while (IsBlank(*at)) ++at;
    return at;
}

}  // namespace velumbra
