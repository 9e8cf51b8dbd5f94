// The emulated editor answers the ECTL commands as a real FAR 1.75 editor was seen to.
#include "editor_model.h"
#include "far_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Loads an EditorModel with lines or raw bytes, sends it ECTL commands through control() with
// FAR's request structures and compares the texts, line marks, cursor and block it then reports.
// Table-driven edits get a new model per case, so one can't affect the next. A string handed out
// by ECTL_GETSTRING points into the model's storage without a terminator: it has to be read by its
// length and before the lines change. A -1 in a request means the cursor's line, or a position
// field left as it is.
EditorModel editorWith(const std::vector<std::string> &texts, int line = 0, int pos = 0)
{
    EditorModel ed(1);
    ed.setLines(texts);
    ed.setCursor(line, pos);
    return ed;
}

std::vector<std::string> marksOf(const EditorModel &ed)
{
    std::vector<std::string> marks;
    for (const auto &line : ed.lines) marks.push_back(line.eol);
    return marks;
}

// Returns a copy of the request only: its text and mark pointers still lead into ed, which has to
// live as long as the result is used. A line number out of range fails the test here, so refusals
// are checked with control() directly.
EditorGetString getString(EditorModel &ed, int number)
{
    EditorGetString request{};
    request.StringNumber = number;
    EXPECT_EQ(ed.control(ECTL_GETSTRING, &request), TRUE);
    return request;
}

std::string textOf(const EditorGetString &r) { return std::string(r.StringText, r.StringLength); }

}  // namespace

TEST(EditorModel, KeepsEachLinesOwnMarkWhenLoaded)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> texts, marks;
    };
    // A mark ends a line and the rest is one more, even if empty, so three marks give four lines
    // and an empty file gives one. "\r\n" counts as a single mark, and a lone "\r" is one too.
    const Case cases[] = {
        {"a\nbb\nccc\n", {"a", "bb", "ccc", ""}, {"\n", "\n", "\n", ""}},
        {"a\r\nb\rc", {"a", "b", "c"}, {"\r\n", "\r", ""}},
        {"\r\n\r\n", {"", "", ""}, {"\r\n", "\r\n", ""}},
        {"", {""}, {""}},
    };
    for (const Case &c : cases) {
        EditorModel ed(1);
        ed.loadBytes(c.bytes);
        EXPECT_EQ(ed.texts(), c.texts) << quoteText(c.bytes);
        EXPECT_EQ(marksOf(ed), c.marks) << quoteText(c.bytes);
        EXPECT_EQ(ed.bytes(), c.bytes) << "a file is saved as it was read";
    }
}

TEST(EditorModel, ReadsLinesWithTheirMarksAndSelection)
{
    EditorModel ed = editorWith({"zero", "one", "two", "three", "four"}, 2, 1);
    ed.selectStream(1, 2, 3, 4);
    struct Case {
        int number;
        std::string text, eol;
        int selStart, selEnd;
    };
    const Case cases[] = {
        {-1, "two", "\r\n", 0, -1}, {0, "zero", "\r\n", -1, 0}, {1, "one", "\r\n", 2, -1},
        {3, "three", "\r\n", 0, 4}, {4, "four", "", -1, 0},
    };
    for (const Case &c : cases) {
        const EditorGetString r = getString(ed, c.number);
        EXPECT_EQ(textOf(r), c.text) << c.number;
        EXPECT_EQ(std::string(r.StringEOL), c.eol) << c.number;
        EXPECT_EQ(r.SelStart, c.selStart) << c.number;
        EXPECT_EQ(r.SelEnd, c.selEnd) << c.number;
    }
    ed.selectColumn(1, 2, 3, 4);
    // As a column block the same corners give positions 2 to 4 on each of these lines, even on
    // "one", which has only three characters.
    for (int line : {1, 2, 3}) {
        EXPECT_EQ(getString(ed, line).SelStart, 2) << line;
        EXPECT_EQ(getString(ed, line).SelEnd, 4) << line;
    }
    EXPECT_EQ(getString(ed, 4).SelStart, -1);
    EditorInfo info{};
    ed.control(ECTL_GETINFO, &info);
    // 2 is a column block; a stream block is reported as 1.
    EXPECT_EQ(info.BlockType, 2);
    EXPECT_EQ(info.BlockStartLine, 1);

    EditorGetString past{};
    past.StringNumber = 5;
    EXPECT_EQ(ed.control(ECTL_GETSTRING, &past), FALSE);

    // A column block is kept in screen columns: on a line with a tab its part is
    // where the columns fall (the tab covers columns 2 to 7).
    EditorModel tabbed = editorWith({"ab\tcd", "abcdef"}, 0, 0);
    // In "ab\tcd" column 3 lies inside the tab at position 2 and column 9 is the d at position 4,
    // so the tab and the c are selected. Without tabs, columns and positions agree, and 9 stays 9
    // past the end of "abcdef".
    tabbed.selectColumn(0, 3, 1, 9);
    EXPECT_EQ(getString(tabbed, 0).SelStart, 2);
    EXPECT_EQ(getString(tabbed, 0).SelEnd, 4);
    EXPECT_EQ(getString(tabbed, 1).SelStart, 3);
    EXPECT_EQ(getString(tabbed, 1).SelEnd, 9);
}

TEST(EditorModel, HandedOutTextsStayValidUntilTheLinesChange)
{
    EditorModel ed = editorWith({"first", "second"});
    const EditorGetString a = getString(ed, 0);
    const EditorGetString b = getString(ed, 1);
    EXPECT_EQ(textOf(a), "first");
    EXPECT_EQ(textOf(b), "second");
    const char *again = getString(ed, 0).StringText;
    const char *before = a.StringText;
    EXPECT_EQ(again, before) << "a line read again is the same storage";

    // Writing a line from a text this editor handed out (its own storage).
    EditorSetString set{};
    set.StringNumber = 1;
    set.StringText = a.StringText;
    set.StringLength = a.StringLength;
    set.StringEOL = a.StringEOL;
    EXPECT_EQ(ed.control(ECTL_SETSTRING, &set), TRUE);
    EXPECT_EQ(ed.texts(), (std::vector<std::string>{"first", "first"}));
}

TEST(EditorModel, SetsThePositionAsFarDoes)
{
    struct Case {
        const char *what;
        // The fields are line, position, tab column, top line, left column and overtype. The tab
        // fills columns 0 to 7 and X stands at 8, so tab column 7 gives position 0, 8 gives 1 and
        // 9 gives 2.
        EditorSetPosition set;
        int line, pos, tab;
    };
    // Lines: "\tX", "abc", "last"; the cursor starts at line 1, position 1.
    const Case cases[] = {
        {"tab 0 in a tab", {0, -1, 0, -1, -1, -1}, 0, 0, 0},
        {"tab 7 in a tab", {0, -1, 7, -1, -1, -1}, 0, 0, 0},
        {"tab 8 is the X", {0, -1, 8, -1, -1, -1}, 0, 1, 8},
        {"tab 9 is past the end", {0, -1, 9, -1, -1, -1}, 0, 2, 9},
        {"the tab column wins over the position", {1, 0, 2, -1, -1, -1}, 1, 2, 2},
        {"a position past the end is kept", {1, 10, -1, -1, -1, -1}, 1, 10, 10},
        {"a line at the count goes to the last", {3, -1, -1, -1, -1, -1}, 2, 1, 1},
        {"a line far past the count too", {99, 0, -1, -1, -1, -1}, 2, 0, 0},
        {"-1 leaves every field", {-1, -1, -1, -1, -1, -1}, 1, 1, 1},
        {"a position after the tab", {0, 1, -1, -1, -1, -1}, 0, 1, 8},
    };
    for (const Case &c : cases) {
        EditorModel ed = editorWith({"\tX", "abc", "last"}, 1, 1);
        EXPECT_EQ(ed.control(ECTL_SETPOSITION, const_cast<EditorSetPosition *>(&c.set)), TRUE);
        EditorInfo info{};
        ed.control(ECTL_GETINFO, &info);
        EXPECT_EQ(info.CurLine, c.line) << c.what;
        EXPECT_EQ(info.CurPos, c.pos) << c.what;
        EXPECT_EQ(info.CurTabPos, c.tab) << c.what;
        // Placing the cursor past the end does not pad the line; inserting text there does, as the
        // next test shows.
        EXPECT_EQ(ed.texts(), (std::vector<std::string>{"\tX", "abc", "last"})) << c.what;
    }

    EditorModel ed = editorWith({"a", "b"});
    EditorSetPosition scroll{-1, -1, -1, 1, 4, 1};
    ed.control(ECTL_SETPOSITION, &scroll);
    EXPECT_EQ(ed.topLine, 1);
    EXPECT_EQ(ed.leftPos, 4);
    EXPECT_TRUE(ed.overtype);
}

TEST(EditorModel, EditsLinesAsFarDoes)
{
    struct Case {
        const char *what;
        std::vector<std::string> lines;
        int line, pos;
        bool overtype;
        int command;
        const char *text;  // ECTL_INSERTTEXT
        // Breaking a marked line gives both halves "\r\n". Breaking the last line leaves both
        // halves without a mark, which saving has to make up for.
        std::vector<std::string> after, marks;
        int curLine, curPos;
    };
    // Breaking "ab" at 5 adds no blanks, but inserting X at 4 pads with two blanks first and puts
    // the cursor at 5. Overtyping XYZW at 1 in "abcd" replaces three characters and appends the W.
    const Case cases[] = {
        {"break in the middle",
         {"abcd", "z"},
         0,
         2,
         false,
         ECTL_INSERTSTRING,
         nullptr,
         {"ab", "cd", "z"},
         {"\r\n", "\r\n", ""},
         1,
         0},
        {"break past the end",
         {"ab", "z"},
         0,
         5,
         false,
         ECTL_INSERTSTRING,
         nullptr,
         {"ab", "", "z"},
         {"\r\n", "\r\n", ""},
         1,
         0},
        {"break the last line",
         {"a", "xy"},
         1,
         1,
         false,
         ECTL_INSERTSTRING,
         nullptr,
         {"a", "x", "y"},
         {"\r\n", "", ""},
         2,
         0},
        {"delete a middle line",
         {"a", "bb", "ccc"},
         1,
         1,
         false,
         ECTL_DELETESTRING,
         nullptr,
         {"a", "ccc"},
         {"\r\n", ""},
         1,
         1},
        {"delete the last line",
         {"a", "bb"},
         1,
         1,
         false,
         ECTL_DELETESTRING,
         nullptr,
         {"a", ""},
         {"\r\n", ""},
         1,
         0},
        {"delete the only line",
         {"abc"},
         0,
         2,
         false,
         ECTL_DELETESTRING,
         nullptr,
         {""},
         {""},
         0,
         0},
        {"insert at the cursor",
         {"abcd"},
         0,
         1,
         false,
         ECTL_INSERTTEXT,
         "XY",
         {"aXYbcd"},
         {""},
         0,
         3},
        {"overwrite in overtype",
         {"abcd"},
         0,
         1,
         true,
         ECTL_INSERTTEXT,
         "XYZW",
         {"aXYZW"},
         {""},
         0,
         5},
        {"insert past the end pads",
         {"ab"},
         0,
         4,
         false,
         ECTL_INSERTTEXT,
         "X",
         {"ab  X"},
         {""},
         0,
         5},
        // Fed key by key through a signed char: a byte 0x80 and above comes out as another.
        {"insert changes bytes 0x80 and above",
         {"ab"},
         0,
         1,
         false,
         ECTL_INSERTTEXT,
         "\xab\xcf-",
         {"a\xeb?-b"},
         {""},
         0,
         4},
    };
    for (const Case &c : cases) {
        EditorModel ed = editorWith(c.lines, c.line, c.pos);
        ed.overtype = c.overtype;
        EXPECT_EQ(ed.control(c.command, const_cast<char *>(c.text)), TRUE) << c.what;
        EXPECT_EQ(ed.texts(), c.after) << c.what;
        EXPECT_EQ(marksOf(ed), c.marks) << c.what;
        EXPECT_EQ(ed.curLine, c.curLine) << c.what;
        EXPECT_EQ(ed.curPos, c.curPos) << c.what;
    }
}

TEST(EditorModel, WritesNumberedLinesWithoutMovingTheCursor)
{
    EditorModel ed(1);
    ed.loadBytes("a\nb\nc");
    ed.setCursor(2, 1);
    EditorSetString set{};
    set.StringNumber = 0;
    set.StringText = "new!";
    set.StringLength = 3;     // the text is read no further than its length
    set.StringEOL = nullptr;  // the file's usual mark
    EXPECT_EQ(ed.control(ECTL_SETSTRING, &set), TRUE);
    set.StringNumber = -1;
    set.StringText = "C";
    set.StringLength = 1;
    set.StringEOL = "\r\n";
    ed.control(ECTL_SETSTRING, &set);
    EXPECT_EQ(ed.texts(), (std::vector<std::string>{"new", "b", "C"}));
    EXPECT_EQ(marksOf(ed), (std::vector<std::string>{"\n", "\n", "\r\n"}));
    // The line's own text written back is a change all the same, reported at the
    // next drawing.
    ed.textChanged = false;
    ed.control(ECTL_SETSTRING, &set);
    EXPECT_TRUE(ed.textChanged);
    EXPECT_EQ(ed.curLine, 2);
    EXPECT_EQ(ed.curPos, 1);
    // Three lines are numbered 0 to 2, so 3 is refused, whereas ECTL_SETPOSITION takes a number
    // that large to the last line.
    set.StringNumber = 3;
    EXPECT_EQ(ed.control(ECTL_SETSTRING, &set), FALSE);
}

TEST(EditorModel, SavingWritesTheFilesMarkBetweenBrokenHalvesOfTheLastLine)
{
    EditorModel ed(1);
    ed.loadBytes("a\nxy");
    ed.setCursor(1, 1);
    ed.control(ECTL_INSERTSTRING, nullptr);
    EXPECT_EQ(ed.control(ECTL_SAVEFILE, nullptr), TRUE);
    // The break left both halves without a mark; saving puts the loaded file's "\n" between them
    // and adds nothing after the last.
    EXPECT_EQ(ed.savedBytes, "a\nx\ny");
    EXPECT_EQ(ed.saves, 1);
}

TEST(EditorModel, ReportsItsStateInGetInfo)
{
    EditorModel ed = editorWith({"\tab", "c"}, 0, 1);
    ed.fileName = "C:\\subs\\film.ass";
    ed.windowWidth = 100;
    ed.windowHeight = 38;
    ed.topLine = 1;
    ed.codePage = CodePage::Ansi;
    ed.selectStream(0, 1, 1, 1);
    EditorInfo info{};
    EXPECT_EQ(ed.control(ECTL_GETINFO, &info), TRUE);
    EXPECT_EQ(info.EditorID, 1);
    EXPECT_EQ(std::string(info.FileName), "C:\\subs\\film.ass");
    EXPECT_EQ(info.WindowSizeX, 100);
    EXPECT_EQ(info.WindowSizeY, 38);
    EXPECT_EQ(info.TotalLines, 2);
    // The cursor at position 1 is just after the tab, which fills columns 0 to 7.
    EXPECT_EQ(info.CurTabPos, 8);
    EXPECT_EQ(info.TopScreenLine, 1);
    EXPECT_EQ(info.BlockType, 1);
    EXPECT_EQ(info.BlockStartLine, 0);
    EXPECT_EQ(info.AnsiMode, 1);
    EXPECT_EQ(info.TabSize, 8);
}

TEST(EditorModel, ConvertsToAndFromOemOnlyInAnsiMode)
{
    struct Case {
        CodePage page;
        int command;
        // In Ansi mode the bytes are converted both ways, CF F0 E8 to 8F E0 A8 and back; in Oem
        // mode the editor already holds OEM text, so they come back unchanged.
        std::string in, out;
    };
    const Case cases[] = {
        {CodePage::Ansi, ECTL_EDITORTOOEM, "\xCF\xF0\xE8", "\x8F\xE0\xA8"},
        {CodePage::Ansi, ECTL_OEMTOEDITOR, "\x8F\xE0\xA8", "\xCF\xF0\xE8"},
        {CodePage::Oem, ECTL_EDITORTOOEM, "\xCF\xF0\xE8", "\xCF\xF0\xE8"},
        {CodePage::Oem, ECTL_OEMTOEDITOR, "\x8F\xE0\xA8", "\x8F\xE0\xA8"},
    };
    for (const Case &c : cases) {
        EditorModel ed(1);
        ed.codePage = c.page;
        std::string text = c.in + "!";  // the byte past the length is left alone
        EditorConvertText convert{text.data(), static_cast<int>(c.in.size())};
        EXPECT_EQ(ed.control(c.command, &convert), TRUE);
        EXPECT_EQ(text, c.out + "!") << c.command;
    }
}

#ifdef __SANITIZE_ADDRESS__
TEST(EditorModelDeathTest, AReaderThatLooksForATerminatorTripsTheSanitizer)
{
    // The threadsafe style runs the test again in a new process up to the death statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EditorModel ed = editorWith({"abc"});
    const char *text = getString(ed, 0).StringText;
    // The three letters have no terminator after them, so strlen reads past the allocation.
    // Printing the result keeps the call from being optimised away.
    EXPECT_DEATH(std::printf("%zu\n", std::strlen(text)), "heap-buffer-overflow");
}
#endif
