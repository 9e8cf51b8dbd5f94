// The writers rewrite one field of the cursor line in one host call, keep its
// mark, and leave every line they cannot write alone.
#include "editor/dialogue_writer.h"
#include "script/dialogue_line.h"

#include "emulated_editor.h"

#include <functional>
#include <string>

namespace {

// Checks the functions that replace one comma-separated field of a dialogue line, both where they
// write and where they must not. Each WriterCase holds a line and a call; writeInMiddle() puts the
// line between two others, sets the cursor on it and then makes the call. The writers take no line
// argument, so the cursor has to be in place first. Tests then compare the text and count the
// write commands, so a write of unchanged text would also be caught.
constexpr const char *setString = "EditorControl ECTL_SETSTRING";
constexpr std::string_view hello =
    "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hello";

// The call is stored, not made, because it acts on whatever line is under the cursor when it runs.
// Cases that must change nothing leave expected empty and compare with line instead.
struct WriterCase {
    std::string_view line;
    std::function<void()> write;
    std::string_view expected;
};

class DialogueWriter : public EmulatedEditor {
protected:
    // Puts line between two others, with the cursor inside it, and writes.
    void writeInMiddle(const WriterCase &c)
    {
        editor->setLines({"Style: Top,Arial,20", std::string(c.line), "Comment: after"}, "\n");
        editor->setCursor(1, 5);
        // Setting up is finished, so what is recorded after this comes from the writer alone.
        calls.clear();
        c.write();
    }
};

}  // namespace

TEST_F(DialogueWriter, ReplacesOneFieldOfTheCursorLine)
{
    // Fields are counted after the first comma: 0 is the start time, 1 the end time and 2 the
    // style. Text goes in unchecked, so "a,b" adds a comma and shifts the later fields. Times are
    // rounded to hundredths: an hour and half a hundredth is written as 1:00:00.01.
    const WriterCase cases[] = {
        {defaultDialogueLine, [] { replaceField(2, "Top"); },
         "Dialogue: Marked=0,0:00:00.00,0:00:00.00,Top,,0000,0000,0000,,"},
        {defaultDialogueLine, [] { replaceField(2, ""); },
         "Dialogue: Marked=0,0:00:00.00,0:00:00.00,,,0000,0000,0000,,"},
        {defaultDialogueLine, [] { replaceField(1, "a,b"); },  // inserted as it is
         "Dialogue: Marked=0,0:00:00.00,a,b,*Default,,0000,0000,0000,,"},
        {defaultDialogueLine, [] { writeStartTime(kHour); },
         "Dialogue: Marked=0,1:00:00.00,0:00:00.00,*Default,,0000,0000,0000,,"},
        {defaultDialogueLine, [] { writeEndTime(kHour + kHundredth / 2); },
         "Dialogue: Marked=0,0:00:00.00,1:00:00.01,*Default,,0000,0000,0000,,"},
        {"Dialogue: 0, bad,0:00:02.00,Default",
         [] { writeStartTime(kSecond); },  // unreadable, still a field
         "Dialogue: 0,0:00:01.00,0:00:02.00,Default"},
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default", [] { writeEndTime(3 * kSecond); },
         "Dialogue: 0,0:00:01.00,0:00:03.00,Default"},
    };
    for (const WriterCase &c : cases) {
        SCOPED_TRACE(std::string(c.expected));
        writeInMiddle(c);
        EXPECT_EQ(editor->lines[1].text, c.expected);
        EXPECT_EQ(editor->lines[1].eol, "\n");
        EXPECT_EQ(editor->lines[0].text, "Style: Top,Arial,20");
        EXPECT_EQ(editor->lines[2].text, "Comment: after");
        EXPECT_EQ(callsTo(setString), 1);
        EXPECT_EQ(editor->curLine, 1);
        EXPECT_EQ(editor->curPos, 5);
    }
}

TEST_F(DialogueWriter, LeavesLinesItCannotWriteUntouched)
{
    // The line must begin with exactly "Dialogue:", so lower case or a leading space rules it out.
    // The field must also be closed by a comma: the style that ends its line is not replaced, nor
    // is a start or end time in last place. The last two cases have a good line but a time that
    // cannot be written, a missing one and a negative one.
    const WriterCase cases[] = {
        {"Comment: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi",
         [] { replaceField(0, "x"); },
         {}},
        {"dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi",
         [] { writeStartTime(kSecond); },
         {}},
        {" Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi",
         [] { replaceField(2, "x"); },
         {}},
        {"", [] { replaceField(0, "x"); }, {}},
        {"Dialogue:", [] { replaceField(0, "x"); }, {}},
        {"Dialogue: 0,0:00:01.00", [] { writeStartTime(kSecond); }, {}},
        {"Dialogue: 0,0:00:01.00,0:00:02.00", [] { writeEndTime(kSecond); }, {}},
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default", [] { replaceField(2, "Top"); }, {}},
        {hello, [] { writeStartTime(kNoTime); }, {}},
        {hello, [] { writeEndTime(-kSecond); }, {}},
    };
    for (const WriterCase &c : cases) {
        SCOPED_TRACE(std::string(c.line));
        writeInMiddle(c);
        EXPECT_EQ(editor->lines[1].text, c.line);
        // Equal text is not enough, as writing the old text back would pass that check too.
        EXPECT_EQ(callsTo(setString), 0);
    }
}

TEST_F(DialogueWriter, KeepsEachLinesOwnMark)
{
    const std::string line(defaultDialogueLine);
    // The same line three times, ended by "\r\n", by "\n" and by nothing, so only the mark can
    // make the results differ.
    editor->loadBytes(line + "\r\n" + line + "\n" + line);
    for (int i = 0; i < 3; ++i) {
        editor->setCursor(i, 0);
        replaceField(2, "Top");
    }
    const char *marks[] = {"\r\n", "\n", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(editor->lines[i].text,
                  "Dialogue: Marked=0,0:00:00.00,0:00:00.00,Top,,0000,0000,0000,,");
        EXPECT_EQ(editor->lines[i].eol, marks[i]) << "line " << i;
    }
}
