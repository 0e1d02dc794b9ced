// The icon's menu item that pauses or resumes, with the pause key it names.
#include "rules/look/tray.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "rules/keys/hot_key.h"

namespace velumbra {
namespace {

TEST(WritePauseItem, NamesThePauseKeyWhereOneIsSet) {
    struct Row {
        bool paused;
        const char* keys;  // as written after "/hotkey="; "" for none
        const char* item;
    };
    // The modifiers come out in a fixed order, not as typed: "win+shift+f9" reads "Shift+Win+F9".
    // A tab parts the label from the key, and without a key there is no tab.
    const Row rows[] = {{false, "", "Pause"},
                        {true, "", "Resume"},
                        {false, "ctrl+alt+b", "Pause\tCtrl+Alt+B"},
                        {true, "win+shift+f9", "Resume\tShift+Win+F9"},
                        {false, "ctrl+f12", "Pause\tCtrl+F12"},
                        {false, "alt+0", "Pause\tAlt+0"},
                        {false, "ctrl+alt+pageup", "Pause\tCtrl+Alt+PageUp"},
                        {false, "shift+MINUS", "Pause\tShift+Minus"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        KeyChord key;
        // With empty keys the chord stays as constructed, which stands for no pause key.
        if (*row.keys) {
            ASSERT_TRUE(ReadKeyChord(MakeText(row.keys), key));
        }
        // The longest item here, "Pause", a tab and "Ctrl+Alt+PageUp", takes 21 characters and a
        // terminator.
        char item[48];
        TextWriter text(item, sizeof item);
        WritePauseItem(text, row.paused, key);
        EXPECT_STREQ(item, row.item);
    }
}

}  // namespace
}  // namespace velumbra
