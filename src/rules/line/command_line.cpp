/*
 * Steps over the program's path to the arguments, then cuts them into words that point into the
 * line itself, with nothing copied.
 */
#include "rules/line/command_line.h"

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
        // An unclosed quote ends at the terminator, which must not be stepped over.
        if (*at == '"') ++at;
    } else {
        while (*at != '\0' && !IsBlank(*at)) ++at;
    }
    while (IsBlank(*at)) ++at;
    return at;
}

namespace {

constexpr char kQuote = '"';

}  // namespace

Text Unquoted(Text word) {
    // A lone quote stays as it is; from two characters on, one is left after the opening quote
    // goes, so the last can be looked at.
    if (word.size > 1 && word.data[0] == kQuote) {
        word = From(word, 1);
        if (word.data[word.size - 1] == kQuote) --word.size;
    }
    return word;
}

bool NextWord(Text line, std::size_t& position, Text& word, std::size_t& at) {
    while (position < line.size && IsBlank(line.data[position])) ++position;
    if (position >= line.size) return false;
    at = position;
    bool quoted = false;
    while (position < line.size && (quoted || !IsBlank(line.data[position]))) {
        // Quotes stay in the word: /class="A B" is one word, and an unclosed quote runs to the
        // line's end.
        if (line.data[position] == kQuote) quoted = !quoted;
        ++position;
    }
    word = Text{line.data + at, position - at};
    return true;
}

}  // namespace velumbra
