#include "rules/keys/hot_key.h"

namespace velumbra {

namespace {

constexpr char kJoin = '+';
constexpr unsigned kVirtualKeyF1 = 0x70;
constexpr unsigned kFunctionKeys = 12;

// The keys named by a word, as shown (and read in any letter case), one
// after another, and their virtual keys in the same order: VK_UP and the
// rest, plus and minus the keypad's (VK_ADD, VK_SUBTRACT).
constexpr char kKeyNames[] =
    "Up\0Down\0Left\0Right\0Space\0PageUp\0PageDown\0Home\0End\0Insert\0Delete\0Plus\0Minus\0";
constexpr unsigned char kNamedKeys[] = {0x26, 0x28, 0x25, 0x27, 0x20, 0x21, 0x22,
                                        0x24, 0x23, 0x2D, 0x2E, 0x6B, 0x6D};
// The modifiers, as shown, each joined to what follows by "+".
constexpr char kModifierNames[] = "Ctrl\0Alt\0Shift\0Win\0";
constexpr unsigned char kModifierFlags[] = {kModControl, kModAlt, kModShift, kModWin};

unsigned ModifierNamed(Text name) {
    const std::size_t index = IndexIn(kModifierNames, name);
    return index < sizeof kModifierFlags ? kModifierFlags[index] : 0;
}

// The virtual key of a letter, a digit, F1 to F12 or a named key; 0 for
// anything else.
unsigned KeyNamed(Text name) {
    const std::size_t named = IndexIn(kKeyNames, name);
    if (named < sizeof kNamedKeys) return kNamedKeys[named];
    if (name.size == 1) {
        const char c = name.data[0];
        if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<unsigned>(c);
        return 0;
    }
    if (name.size < 2 || name.size > 3 || (name.data[0] != 'f' && name.data[0] != 'F')) return 0;
    unsigned number = 0;
    for (std::size_t i = 1; i < name.size; ++i) {
        if (name.data[i] < '0' || name.data[i] > '9') return 0;
        number = number * 10 + static_cast<unsigned>(name.data[i] - '0');
    }
    if (name.data[1] == '0' || number < 1 || number > kFunctionKeys) return 0;
    return kVirtualKeyF1 + number - 1;
}

}  // namespace

bool ReadKeyChord(Text value, KeyChord& chord) {
    KeyChord read;
    Text rest = value;
    for (;;) {
        std::size_t size = 0;
        while (size < rest.size && rest.data[size] != kJoin) ++size;
        const Text part{rest.data, size};
        if (size == rest.size) {
            // The last part: the key, after at least one modifier.
            read.virtualKey = KeyNamed(part);
            if (read.virtualKey == 0 || read.modifiers == 0) return false;
            chord = read;
            return true;
        }
        const unsigned modifier = ModifierNamed(part);
        if (modifier == 0 || (read.modifiers & modifier) != 0) return false;
        read.modifiers |= modifier;
        rest = From(rest, size + 1);
    }
}

void WriteKeyName(TextWriter& text, const KeyChord& chord) {
    for (std::size_t i = 0; i < sizeof kModifierFlags; ++i)
        if ((chord.modifiers & kModifierFlags[i]) != 0)
            text.Add(TextAt(kModifierNames, i)).Add("+");
    for (std::size_t i = 0; i < sizeof kNamedKeys; ++i)
        if (chord.virtualKey == kNamedKeys[i]) {
            text.Add(TextAt(kKeyNames, i));
            return;
        }
    char key[4] = {};
    if (chord.virtualKey >= kVirtualKeyF1 && chord.virtualKey < kVirtualKeyF1 + kFunctionKeys) {
        const unsigned number = chord.virtualKey - kVirtualKeyF1 + 1;
        key[0] = 'F';
        key[1] = static_cast<char>(number >= 10 ? '1' : '0' + number);
        if (number >= 10) key[2] = static_cast<char>('0' + number - 10);
    } else {
        key[0] = static_cast<char>(chord.virtualKey);
    }
    text.Add(key);
}

}  // namespace velumbra
