// The runner's strict reader: which event lines a strict player cannot read.
#include "strict_reader.h"

#include <gtest/gtest.h>

namespace {

const std::string kPlusFormat =
    "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";
const std::string kSsaFormat =
    "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text";

TEST(StrictReader, FindsWhatMakesAPlayerDropTheScript)
{
    struct Case {
        std::vector<std::string> lines;
        int field;  // of the one fault expected; -2: none
    };
    const Case cases[] = {
        {{"ScriptType: v4.00+", "Dialogue: 2,0:00:01.00,0:00:02.00,S,Ada,0,0,0,,a, b"}, -2},
        {{"ScriptType: v4.00+", "Dialogue: Marked=0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, 0},
        {{"[Events]", kPlusFormat, "Comment: Marked=0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, 0},
        {{"ScriptType: v4.00", "Dialogue: Marked=1,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, -2},
        {{"ScriptType: v4.00", "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, 0},
        {{kSsaFormat, "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, 0},
        // ScriptType says more than the format.
        {{"ScriptType: v4.00+", kSsaFormat, "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, -2},
        // A script that says neither may write either form, but not something else.
        {{"Dialogue: Marked=0,0:00:01.00,0:00:02.00,S,,0,0,0,,a",
          "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"},
         -2},
        {{"Dialogue: x,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, 0},
        // Fields short of the format's, or of ten without one.
        {{"Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0"}, -1},
        {{"[Events]", "Format: Layer, Start, End, Text", "Dialogue: 0,0:00:01.00,0:00:02.00,a,b"},
         -2},
        // Times: H:MM:SS.CC, nothing wrapped into a bad field.
        {{"Dialogue: 0,0:00:01.0,0:00:02.00,S,,0,0,0,,a"}, 1},
        {{"Dialogue: 0,0:00:01.00,0:75:00.00,S,,0,0,0,,a"}, 2},
        {{"Dialogue: 0,12:00:01.00,12:00:02.00,S,,0,0,0,,a"}, -2},
        // The styles' format is not the events'.
        {{"Format: Name, Fontname", "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a"}, -2},
        {{"Style: Default,Arial,20", "; Dialogue: nonsense"}, -2},
    };
    for (const Case &c : cases) {
        const std::vector<StrictFault> faults = strictFaults(c.lines);
        if (c.field == -2) {
            EXPECT_TRUE(faults.empty()) << c.lines.back() << ": " << faults.front().problem;
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.lines.back();
            EXPECT_EQ(faults[0].field, c.field) << c.lines.back();
            EXPECT_EQ(faults[0].line, static_cast<int>(c.lines.size()) - 1) << c.lines.back();
        }
    }
}

TEST(StrictReader, NotesTheFieldsTheSceneGave)
{
    GivenFields given;
    addGivenFields({"Dialogue: 0, bad,0:00:02.00", "Comment: x"}, given);
    EXPECT_TRUE(given.count({1, " bad"}));
    EXPECT_TRUE(given.count({-1, "3"}));
    EXPECT_TRUE(given.count({0, " x"}));
    EXPECT_FALSE(given.count({2, "0:00:02.00,"}));
}

}  // namespace
