// The line a split or an extraction adds: the copy of its source line in every
// field but the times and the text, or the default line of the script's kind.
#include "script/dialogue_compose.h"

#include "exact_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogueCompose, CopiesTheSourceLineButItsTimesAndText)
{
    struct Case {
        std::string_view source;
        Timestamp start, end;
        ScriptKind kind;
        std::string_view expected;
    };
    const Timestamp one = kSecond, two = 2 * kSecond;
    const Case cases[] = {
        // Layer, style, actor, margins and effect as written, in every kind of script.
        {"Dialogue: 2,0:00:05.00,0:00:09.00,Sign,Ada,0010,0020,0030,Scroll up;5,Hi\\Nthere", one,
         two, ScriptKind::V4Plus,
         "Dialogue: 2,0:00:01.00,0:00:02.00,Sign,Ada,0010,0020,0030,Scroll up;5,lower"},
        {"Dialogue: Marked=1,0:00:05.00,0:00:09.00,Sign,Ada,0010,0020,0030,,Hi", one, two,
         ScriptKind::V4Plus,
         "Dialogue: Marked=1,0:00:01.00,0:00:02.00,Sign,Ada,0010,0020,0030,,lower"},
        {"Dialogue:  0 ,0:00:05.00,0:00:09.00,,,0,0,0,,", one, two, ScriptKind::Undeclared,
         "Dialogue:  0 ,0:00:01.00,0:00:02.00,,,0,0,0,,lower"},
        // A time not given keeps the source's field, read or not.
        {"Dialogue: 0, 0:00:05.0,0:00:09.00,Top,Bo,0,0,0,,Hi", kNoTime, two, ScriptKind::V4Plus,
         "Dialogue: 0, 0:00:05.0,0:00:02.00,Top,Bo,0,0,0,,lower"},
        {"Dialogue: 0,0:00:05.00,bad,Top,Bo,0,0,0,,Hi", one, kNoTime, ScriptKind::V4Plus,
         "Dialogue: 0,0:00:01.00,bad,Top,Bo,0,0,0,,lower"},
        // A time the field reads already stays as written, past ten hours too.
        {"Dialogue: 0,0:00:01.00,9:99:99.99,Top,,0,0,0,,Hi", one,
         10 * kHour + 40 * kMinute + 39 * kSecond + 99 * kHundredth, ScriptKind::V4Plus,
         "Dialogue: 0,0:00:01.00,9:99:99.99,Top,,0,0,0,,lower"},
        // Held at the top like every written time.
        {"Dialogue: 0,9:58:00.00,9:59:30.00,Top,,0,0,0,,Hi", 11 * kHour, 11 * kHour,
         ScriptKind::V4Plus, "Dialogue: 0,9:59:59.99,9:59:59.99,Top,,0,0,0,,lower"},
        // Without a ninth comma nothing can be copied: the default line with the
        // style, its first field as the script says.
        {"Dialogue: 3,0:00:05.00,0:00:09.00,Top,Ada,0000", one, two, ScriptKind::V4Plus,
         "Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,lower"},
        {"Dialogue: 3,0:00:05.00,0:00:09.00,Top,Ada,0000", one, two, ScriptKind::V4,
         "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,lower"},
        {"Dialogue: 3,0:00:05.00,0:00:09.00,Top,Ada,0000", one, two, ScriptKind::Undeclared,
         "Dialogue: Marked=0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,lower"},
        {"Dialogue: 3,bad", kNoTime, kNoTime, ScriptKind::V4Plus,
         "Dialogue: 0,0:00:00.00,0:00:00.00,,,0000,0000,0000,,lower"},
    };
    for (const Case &c : cases) {
        const ExactText source(c.source);
        EXPECT_EQ(composeDialogueLine(source.view(), c.start, c.end, "lower", c.kind), c.expected)
            << c.source;
    }
}

TEST(DialogueCompose, ReadsTheKindTheScriptDeclares)
{
    struct Case {
        std::vector<std::string_view> lines;
        ScriptKind expected;
    };
    const Case cases[] = {
        {{"[Script Info]", "ScriptType: v4.00+"}, ScriptKind::V4Plus},
        {{"ScriptType:v4.00"}, ScriptKind::V4},
        {{"ScriptType: V4.00+ "}, ScriptKind::V4Plus},
        {{"ScriptType: v4.00++"}, ScriptKind::Undeclared},
        {{"[Events]",
          "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"},
         ScriptKind::V4Plus},
        {{"Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text"},
         ScriptKind::V4},
        // The styles' format says nothing of the events; the first events format counts.
        {{"Format: Name, Fontname", "Format: Marked, Start", "Format: Layer, Start"},
         ScriptKind::V4},
        // ScriptType wins wherever it stands.
        {{"Format: Layer, Start", "ScriptType: v4.00"}, ScriptKind::V4},
        {{"; ScriptType: v4.00+", "Dialogue: 0,0:00:01.00"}, ScriptKind::Undeclared},
        {{}, ScriptKind::Undeclared},
    };
    for (const Case &c : cases) {
        ScriptKindReader<char> reader;
        for (std::string_view line : c.lines) {
            const ExactText exact(line);
            reader.read(exact.view());
        }
        EXPECT_EQ(reader.kind(), c.expected) << (c.lines.empty() ? "" : c.lines.back());
    }
}

}  // namespace
