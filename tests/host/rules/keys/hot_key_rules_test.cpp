// "/hotkey=": reading the key, and the first one on the line.
#include "rules/keys/hot_key.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "rules/line/options.h"

namespace velumbra {
namespace {

// The key as "modifiers/virtual key" in hex, or "none".
std::string Describe(const KeyChord& key) {
    // A refused key and a key that was not given both come out as "none"; the tests tell them
    // apart by ReadKeyChord's answer or the reading's flags.
    if (!key.Named()) return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%x/%x", key.modifiers, key.virtualKey);
    return text;
}

TEST(ReadKeyChord, TakesModifiersThenOneKey) {
    struct Row {
        const char* value;
        const char* key;
    };
    // The modifiers add up as bits, alt 1, ctrl 2, shift 4 and win 8, so "Win+Shift+F9" gives 8 +
    // 4 = c. Letters give the ASCII code of the capital, b being 42, and function keys count up
    // from 70 for F1, so F9 is 78. An "f" with nothing after it is the letter, 46; a number after
    // it must run from 1 to 12 without a leading zero. At least one modifier is needed, and the
    // same one twice is refused.
    const Row rows[] = {
        // Each modifier, orders, letter case.
        {"ctrl+b", "2/42"},
        {"alt+b", "1/42"},
        {"shift+b", "4/42"},
        {"win+b", "8/42"},
        {"ctrl+alt+b", "3/42"},
        {"alt+ctrl+b", "3/42"},
        {"Win+Shift+F9", "c/78"},
        {"CTRL+ALT+SHIFT+WIN+Z", "f/5a"},
        {"cTrL+B", "2/42"},
        // Every kind of key.
        {"ctrl+a", "2/41"},
        {"ctrl+z", "2/5a"},
        {"ctrl+0", "2/30"},
        {"ctrl+9", "2/39"},
        {"ctrl+f1", "2/70"},
        {"ctrl+F12", "2/7b"},
        // Refusals.
        {"b", "none"},
        {"ctrl+alt", "none"},
        {"ctrl+a+b", "none"},
        {"ctrl+foo", "none"},
        {"hyper+b", "none"},
        {"control+b", "none"},
        {"", "none"},
        {"ctrl+", "none"},
        {"+b", "none"},
        {"ctrl++b", "none"},
        {"ctrl+ctrl+b", "none"},
        {"ctrl+f0", "none"},
        {"ctrl+f13", "none"},
        {"ctrl+f01", "none"},
        {"ctrl+f", "2/46"},
        {"ctrl+#", "none"},
        {"ctrl+ab", "none"},
        // The keys named by a word, in any letter case; plus and minus the
        // keypad's.
        {"ctrl+alt+up", "3/26"},
        {"ctrl+alt+Down", "3/28"},
        {"ctrl+LEFT", "2/25"},
        {"ctrl+right", "2/27"},
        {"ctrl+alt+space", "3/20"},
        {"win+pageup", "8/21"},
        {"win+PageDown", "8/22"},
        {"alt+home", "1/24"},
        {"alt+end", "1/23"},
        {"shift+insert", "4/2d"},
        {"shift+delete", "4/2e"},
        {"ctrl+plus", "2/6b"},
        {"ctrl+minus", "2/6d"},
        {"up", "none"},
        {"ctrl+up+down", "none"},
        {"ctrl+pgup", "none"},
        {"ctrl+arrow", "none"},
        {"ctrl+spacebar", "none"},
        {"ctrl+del", "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.value + "\"");
        // A new chord for each row, so that a refusal is seen to leave it unnamed and the key of
        // the row before cannot show through.
        KeyChord key;
        EXPECT_EQ(ReadKeyChord(MakeText(row.value), key), std::string(row.key) != "none");
        EXPECT_EQ(Describe(key), row.key);
    }
}

// The value runs to the first blank or tab; the first "/hotkey=" counts.
TEST(ReadOptions, TakesTheFirstHotKeyUpToABlank) {
    struct Row {
        const char* line;
        bool given;
        const char* written;
        const char* key;
    };
    // The first "/hotkey=" decides even when it cannot be read: "x" is refused, and the "alt+c"
    // after it is not tried instead. A blank right after the equals sign makes the value empty,
    // which is given and refused, not absent.
    const Row rows[] = {{"", false, "", "none"},
                        {"/hotkey=ctrl+alt+b", true, "ctrl+alt+b", "3/42"},
                        {"/HOTKEY=Ctrl+B /r", true, "Ctrl+B", "2/42"},
                        {"/hotkey=ctrl+b\t/x", true, "ctrl+b", "2/42"},
                        {"/hotkey=ctrl+b /hotkey=alt+c", true, "ctrl+b", "2/42"},
                        {"/hotkey=x /hotkey=alt+c", true, "x", "none"},
                        {"/hotkey= ctrl+b", true, "", "none"},
                        {"/color=ff /hotkey=win+f1", true, "win+f1", "8/70"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const Options options = ReadOptions(MakeText(row.line));
        const SwitchReading& reading = options.Reading(SwitchId::HotKey);
        EXPECT_EQ(reading.given, row.given);
        // A line without the switch has no key either, but that is no refusal, hence the test for
        // given first.
        EXPECT_EQ(reading.refused, row.given && std::string(row.key) == "none");
        // Built from pointer and size, so that exactly the characters of the value are compared.
        EXPECT_EQ(std::string(reading.written.data, reading.written.size), row.written);
        EXPECT_EQ(Describe(options.settings.Key(KeyUse::Pause)), row.key);
    }
}

}  // namespace
}  // namespace velumbra
