#include "rules/hot_key.h"

namespace velumbra {

namespace {

constexpr char kJoin = '+';
constexpr unsigned kVirtualKeyF1 = 0x70;
constexpr unsigned kFunctionKeys = 12;

struct Modifier {
    const char* name;  // as written: any letter case
    const char* shown;
    unsigned flag;
};
constexpr Modifier kModifiers[] = {{"ctrl", "Ctrl+", kModControl},
                                   {"alt", "Alt+", kModAlt},
                                   {"shift", "Shift+", kModShift},
                                   {"win", "Win+", kModWin}};

unsigned ModifierNamed(Text name) {
    for (const Modifier& modifier : kModifiers)
        if (EqualsIgnoringCase(name, MakeText(modifier.name))) return modifier.flag;
    return 0;
}

// The virtual key of a letter, a digit or F1 to F12; 0 for anything else.
unsigned KeyNamed(Text name) {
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
    for (const Modifier& modifier : kModifiers)
        if ((chord.modifiers & modifier.flag) != 0) text.Add(modifier.shown);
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
