// Walking the editor's lines by moving the cursor: the order, the early stop and
// the centring on a match, and the position put back otherwise.
#include "emulated_editor.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs the walks and single line calls of currentEditor against the emulated editor and compares
// what was visited, written and left behind. A test fills the editor, sets the cursor and window,
// runs findLine or forEachLine with a callback, then reads the editor model directly. The walk
// moves the real cursor, so much of the checking is about position: it is put back after a full
// walk or an exception, and only a match leaves the cursor elsewhere. The visited and calls lists
// keep growing until a test clears them.
class CurrentEditorWalk : public EmulatedEditor {
protected:
    // The text carries the line's index, L0 for the first, so a list of texts also proves which
    // lines were visited and in what order.
    void numberedLines(int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back("L" + std::to_string(i));
        editor->setLines(texts);
    }

    // Every line the walk handed over, by text.
    std::vector<std::string> visited;
    // The callback holds a pointer to the fixture and copies each text into visited. The result it
    // is built with decides the walk: false lets findLine go on, true would stop it at the first
    // line.
    auto recorder(bool result = false)
    {
        return [this, result](const EditorLine &line) {
            visited.emplace_back(line.view());
            return result;
        };
    }

    // Holds both the character position and the screen column, since a tab makes them differ:
    // after one leading tab, position 1 is column 8.
    struct Position {
        int line, pos, tab, top, left;
        bool overtype;
    };
    Position position() const
    {
        return {editor->curLine, editor->curPos,  editor->tabPos(),
                editor->topLine, editor->leftPos, editor->overtype};
    }
};

// Takes its arguments as auto because a free function cannot name the fixture's protected Position
// type. Comparing field by field lets a failure show which part was not restored.
void expectSame(const auto &a, const auto &b)
{
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.pos, b.pos);
    EXPECT_EQ(a.tab, b.tab);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.overtype, b.overtype);
}

}  // namespace

TEST_F(CurrentEditorWalk, VisitsTheRangeInOrderOrNothingWhenItIsEmpty)
{
    const struct {
        int cursor, first, last;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 1, 4, {"L1", "L2", "L3"}},
        {2, -1, -1, {"L2", "L3", "L4", "L5"}},  // from the cursor line to the end
        {4, 0, -1, {"L0", "L1", "L2", "L3", "L4", "L5"}},
        {4, -1, 5, {"L4"}},
        {0, 3, 3, {}},
        {0, 5, 2, {}},
        {5, -1, 5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        numberedLines(6);
        editor->setCursor(c.cursor, 1);
        visited.clear();
        // Cleared so that the count of reads below covers this walk alone.
        calls.clear();
        EXPECT_FALSE(currentEditor.findLine(c.first, c.last, recorder()));
        EXPECT_EQ(visited, c.expected);
        EXPECT_EQ(editor->curLine, c.cursor);
        // Each line is read as the cursor line, never by number.
        EXPECT_EQ(callsTo("EditorControl ECTL_GETSTRING"),
                  callsTo("EditorControl ECTL_GETSTRING -1"));

        // The same ranges go through forEachLine with a callback that returns true; a walk that
        // stopped on it would record only the first line.
        visited.clear();
        currentEditor.forEachLine(c.first, c.last,
                                  recorder(true));  // an action's result is ignored
        EXPECT_EQ(visited, c.expected);
        EXPECT_EQ(editor->curLine, c.cursor);
    }
}

TEST_F(CurrentEditorWalk, PutsEveryPartOfThePositionBackWhenNothingMatches)
{
    editor->setLines({"one", "two", "\tX", "three", "four"});
    editor->windowHeight = 3;
    // Window, scroll and overtype values are all set away from zero, so a part that was merely
    // reset instead of restored would differ.
    editor->setCursor(2, 1);  // screen column 8, past the tab
    editor->topLine = 1;
    editor->leftPos = 2;
    editor->overtype = true;
    const Position before = position();

    // A visit that moves things the walk itself leaves alone.
    auto meddler = [](const EditorLine &) {
        // A field of -1 is left as it is, so this scrolls the view to column 0 and turns overtype
        // off, but does not disturb the line the walk is on.
        EditorSetPosition moved{-1, -1, -1, -1, 0, 0};
        editorControl(ECTL_SETPOSITION, &moved);
        return false;
    };
    EXPECT_FALSE(currentEditor.findLine(0, -1, meddler));
    expectSame(position(), before);

    currentEditor.forEachLine(0, -1, meddler);
    expectSame(position(), before);
}

TEST_F(CurrentEditorWalk, StopsAtTheMatchWithTheLineInTheMiddleOfTheWindow)
{
    const struct {
        int height, match, top;
    } cases[] = {
        {10, 20, 16}, {10, 5, 1},  {10, 4, 0}, {10, 2, 0},
        {25, 30, 18}, {25, 12, 0}, {2, 7, 7},  {0, 7, 7},  // the half height truncates toward zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height) + " match " + std::to_string(c.match));
        std::vector<std::string> texts(60, "\tX");
        // Column 9 is position 2 in the other lines but position 4 here: two letters, a tab that
        // ends at column 8, and one more letter. The cursor must keep the column, so its position
        // has to change.
        texts[c.match] = "ab\tmatch";  // the same screen column is another position here
        editor->setLines(texts);
        editor->windowHeight = c.height;
        editor->setCursor(50, 2);  // screen column 9
        editor->topLine = 45;
        editor->leftPos = 3;
        editor->overtype = true;

        int visits = 0;
        auto isMatch = [&visits](const EditorLine &line) {
            ++visits;
            return line.view() == "ab\tmatch";
        };
        EXPECT_TRUE(currentEditor.findLine(0, -1, isMatch));
        EXPECT_EQ(visits, c.match + 1);
        EXPECT_EQ(editor->curLine, c.match);
        EXPECT_EQ(editor->tabPos(), 9);
        EXPECT_EQ(editor->curPos, 4);
        EXPECT_EQ(editor->topLine, c.top);
        EXPECT_EQ(editor->leftPos, 3);
        EXPECT_TRUE(editor->overtype);
    }
}

TEST_F(CurrentEditorWalk, PutsThePositionBackWhenAVisitThrows)
{
    numberedLines(6);
    editor->setCursor(1, 0);
    auto throwsAtThree = [](const EditorLine &line) {
        if (line.view() == "L3") throw std::runtime_error("visit failed");
        return false;
    };
    EXPECT_THROW(currentEditor.findLine(0, -1, throwsAtThree), std::runtime_error);
    EXPECT_EQ(editor->curLine, 1);
    EXPECT_THROW(currentEditor.forEachLine(0, -1, throwsAtThree), std::runtime_error);
    EXPECT_EQ(editor->curLine, 1);
}

TEST_F(CurrentEditorWalk, GetLineGivesTheCursorLinesSelection)
{
    numberedLines(5);
    editor->selectStream(1, 2, 3, 4);
    const struct {
        int line, selStart, selEnd;
    } cases[] = {{0, -1, 0}, {1, 2, -1}, {2, 0, -1}, {3, 0, 4}, {4, -1, 0}};
    for (const auto &c : cases) {
        editor->setCursor(c.line, 0);
        const EditorLine line = currentEditor.getLine();
        EXPECT_EQ(line.view(), "L" + std::to_string(c.line));
        EXPECT_EQ(line.selStart, c.selStart) << "line " << c.line;
        EXPECT_EQ(line.selEnd, c.selEnd) << "line " << c.line;
    }
}

// Each line is written back with the mark it was read with. The last line has none, and passing
// its empty mark must not add one. The cursor stays at position 2, inside the new three letter
// text.
TEST_F(CurrentEditorWalk, SetLineKeepsTheLinesMarkAndLeavesTheRestAlone)
{
    editor->loadBytes("first\nsecond\r\nlast");
    for (int i = 0; i < 3; ++i) {
        editor->setCursor(i, 2);
        const EditorLine line = currentEditor.getLine();
        currentEditor.setLine(line.number, "new", line.eol);
    }
    const char *marks[] = {"\n", "\r\n", ""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(editor->lines[i].text, "new");
        EXPECT_EQ(editor->lines[i].eol, marks[i]) << "line " << i;
    }
    EXPECT_EQ(editor->curLine, 2);
    EXPECT_EQ(editor->curPos, 2);
}

TEST_F(CurrentEditorWalk, SetLineWritesOnlyALineThatChanges)
{
    // A write of what the line holds is a change to the host (an undo step, a
    // modified file), so neither form makes one; a new text or mark is written.
    struct Case {
        const char *what, *text, *mark;
        bool snapshot;  // the form that is handed the line as read
        int writes;
    };
    const Case cases[] = {
        {"same text and mark, by number", "same", "\r\n", false, 0},
        {"same text and mark, from the snapshot", "same", "\r\n", true, 0},
        {"new text, by number", "new", "\r\n", false, 1},
        {"new text, from the snapshot", "new", "\r\n", true, 1},
        {"same text, another mark", "same", "\n", false, 1},
        {"same text, the file's usual mark", "same", nullptr, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        editor->loadBytes("same\r\nlast");
        // Loading comes first, so the count below covers only the calls made from here on.
        calls.clear();
        const EditorLine line = currentEditor.getLine();
        if (c.snapshot)
            currentEditor.setLine(line, c.text);
        else
            currentEditor.setLine(kCursorLine, c.text, c.mark);
        EXPECT_EQ(callsTo("EditorControl ECTL_SETSTRING"), c.writes);
        EXPECT_EQ(editor->lines[0].text, c.text);
        // A null mark asks for the file's usual one. That case counts as a write although the text
        // is the same, and the resulting mark is not checked here.
        if (c.mark) {
            EXPECT_EQ(editor->lines[0].eol, c.mark);
        }
    }
}
