// The switch a mistyped word nearly is, for the warning.
#include "rules/line/near_miss.h"

#include <gtest/gtest.h>

#include <string>

namespace velumbra {
namespace {

TEST(NearestSwitch, NamesTheSwitchAWordIsAnEditOrTwoFrom) {
    struct Row {
        const char* word;
        const char* nearest;  // "" for none
    };
    const Row rows[] = {
        // A letter left out, added, changed; two swapped; letter case aside.
        {"/opacty=60", "/opacity="},
        {"/opaccity=60", "/opacity="},
        {"/opacitx=60", "/opacity="},
        {"/termnials", "/terminals"},
        {"/TERMINALZ", "/terminals"},
        {"/colour=ff", "/color="},
        {"-opacity=60", "/opacity="},
        {"/opacity", "/opacity="},
        {"/fade", "/fade="},
        {"/hotky=ctrl+b", "/hotkey="},
        {"/clas=Foo", "/class="},
        {"/monitr=all", "/monitor="},
        {"/opcty=60", "/opacity="},
        {"terminal", "/terminals"},
        // Too far, or too short to guess at.
        {"/opq=60", ""},
        {"60", ""},
        {"/x", ""},
        {"/q", ""},
        {"terms", ""},
        {"/verylongwordthatisnoswitch=1", ""},
        {"", ""},
        // A short switch only one edit off.
        {"/clos", "/close"},
        {"/clse", "/close"},
        // At the edges: two edits from a name of five characters is no near
        // miss, two from a longer one is.
        {"/pix", ""},
        {"/trax", "/tray"},
        {"/tr", ""},
        {"/pas", "/pause"},
        {"/hotk=", "/hotkey="},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.word);
        SwitchId nearest = SwitchId::Count;
        const bool found = NearestSwitch(MakeText(row.word), nearest);
        EXPECT_EQ(found ? SwitchName(nearest).data : "", std::string(row.nearest));
    }
}

}  // namespace
}  // namespace velumbra
