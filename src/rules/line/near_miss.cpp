#include "rules/line/near_miss.h"

namespace velumbra {

namespace {

// No switch's name is longer; a longer word's name is no near miss.
constexpr std::size_t kLongestName = 16;
// "/r" and "/?" are one edit from too much to be guessed at; a name of five
// characters or fewer may be one edit off, a longer one two.
constexpr std::size_t kTooShortToGuess = 2;
constexpr std::size_t kShortName = 5;
constexpr unsigned kMostEdits = 2;

// Whether a is at most edits away from b, both in lower case: a letter
// changed, added or left out, or two beside each other swapped.
bool Within(const char* a, std::size_t aSize, const char* b, std::size_t bSize, unsigned edits) {
    while (aSize != 0 && bSize != 0 && *a == *b) {
        ++a, ++b;
        --aSize, --bSize;
    }
    if (aSize == 0 || bSize == 0) return aSize + bSize <= edits;
    if (edits-- == 0) return false;
    // Changed, added in a, left out of a: how far each goes on in a and b.
    constexpr unsigned char kOn[][2] = {{1, 1}, {1, 0}, {0, 1}};
    for (const auto& on : kOn)
        if (Within(a + on[0], aSize - on[0], b + on[1], bSize - on[1], edits)) return true;
    return aSize > 1 && bSize > 1 && a[0] == b[1] && a[1] == b[0] &&
           Within(a + 2, aSize - 2, b + 2, bSize - 2, edits);
}

}  // namespace

// The nearest first: every switch one edit away, then two.
bool NearestSwitch(Text word, SwitchId& nearest) {
    // Its name, up to and with its "=", in lower case as the table is.
    char name[kLongestName];
    std::size_t size = 0;
    for (; size < word.size; ++size) {
        if (size == kLongestName) return false;
        const char c = word.data[size];
        name[size] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (c == '=') {
            ++size;
            break;
        }
    }
    for (unsigned edits = 1; edits <= kMostEdits; ++edits) {
        for (std::size_t i = 0; i < kSwitchCount; ++i) {
            const Text known = SwitchName(static_cast<SwitchId>(i));
            const unsigned most = known.size <= kShortName ? 1 : kMostEdits;
            // "/rs" and "/rh", which close at once, are never guessed at.
            const auto id = static_cast<SwitchId>(i);
            if (known.size <= kTooShortToGuess || edits > most ||
                PartOf(id) == SwitchPart::Remove ||
                !Within(name, size, known.data, known.size, edits))
                continue;
            nearest = id;
            return true;
        }
    }
    return false;
}

}  // namespace velumbra
