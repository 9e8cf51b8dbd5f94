// The emulator's FAR 3 editor over the model of bytes: UTF-16 lines whose every
// unit comes back as it went out, FAR 3's marks, columns in UTF-16 units, and
// undo steps that EUR_BEGIN/EUR_END group.
#include "far3_editor.h"
#include "unicode_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// Cyrillic, Japanese and U+1F600 beyond the basic plane (a surrogate pair).
// A record as a plugin makes one: zeroed, with its size.
template <typename Record>
Record sized(std::size_t size = sizeof(Record))
{
    Record record{};
    record.StructSize = size;
    return record;
}

const std::string kMixed = "\xd0\x9f\xd1\x80\xd0\xb8 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80!";

class Far3EditorTest : public ::testing::Test {
protected:
    EditorModel model{1};
    Far3Editor editor{model};

    far3::EditorGetString get(std::intptr_t number)
    {
        auto request = sized<far3::EditorGetString>();
        request.StringNumber = number;
        EXPECT_TRUE(editor.control(far3::ECTL_GETSTRING, 0, &request)) << "line " << number;
        return request;
    }
    static std::u16string textOf(const far3::EditorGetString &line)
    {
        std::u16string out;
        for (std::intptr_t i = 0; i < line.StringLength; ++i)
            out += static_cast<char16_t>(line.StringText[i]);
        return out;
    }
    std::intptr_t set(std::intptr_t number, const std::u16string &text, const far3::FarChar *eol)
    {
        std::vector<far3::FarChar> units(text.begin(), text.end());
        auto request = sized<far3::EditorSetString>();
        request.StringNumber = number;
        request.StringLength = static_cast<std::intptr_t>(units.size());
        request.StringText = units.data();
        request.StringEOL = eol;
        return editor.control(far3::ECTL_SETSTRING, 0, &request);
    }
    void undoRedo(far3::EDITOR_UNDOREDO_COMMANDS command)
    {
        auto request = sized<far3::EditorUndoRedo>();
        request.Command = command;
        EXPECT_TRUE(editor.control(far3::ECTL_UNDOREDO, 0, &request));
    }
};

TEST_F(Far3EditorTest, HandsOutUtf16AndTakesItBackUnitForUnit)
{
    model.setLines({"a", kMixed}, "\n");
    model.setCursor(1, 0);
    const auto line = get(-1);  // a negative number is the cursor line
    const std::u16string text = textOf(line);
    EXPECT_EQ(text, *utf8ToUtf16(kMixed));
    EXPECT_EQ(line.StringLength, 10);  // the pair counts two
    EXPECT_EQ(line.StringEOL[0], 0);   // the last line has no mark

    // Written back with the mark read: not one byte differs.
    ASSERT_TRUE(set(1, text, line.StringEOL));
    EXPECT_EQ(model.bytes(), "a\n" + kMixed);
    EXPECT_TRUE(editor.failures.empty());

    auto past = sized<far3::EditorGetString>();
    past.StringNumber = 2;
    EXPECT_EQ(editor.control(far3::ECTL_GETSTRING, 0, &past), 0) << "past the end fails";
    auto small = sized<far3::EditorGetString>(sizeof(far3::EditorGetString) - 1);
    EXPECT_EQ(editor.control(far3::ECTL_GETSTRING, 0, &small), 0) << "a short record is refused";
}

TEST_F(Far3EditorTest, TakesMarksAsFar3Does)
{
    const far3::FarChar lf[] = {'\n', 0};
    model.setLines({"one", "two"}, "\n");
    ASSERT_TRUE(set(1, u"two", nullptr));  // a null mark on the last line gives it the default
    EXPECT_EQ(model.bytes(), "one\ntwo\n");
    ASSERT_TRUE(set(0, u"uno\r\n", lf));  // CR/LF ending the text become the mark
    EXPECT_EQ(model.lines[0].text, "uno");
    EXPECT_EQ(model.lines[0].eol, "\r\n");
}

TEST_F(Far3EditorTest, RefusesAWriteThatCutsASurrogatePair)
{
    model.setLines({kMixed});
    std::u16string cut = textOf(get(0));
    cut.resize(cut.size() - 2);  // ends between the pair's halves
    EXPECT_EQ(set(0, cut, nullptr), 0);
    EXPECT_EQ(model.lines[0].text, kMixed);
    EXPECT_EQ(editor.failures.size(), 1u);
}

TEST_F(Far3EditorTest, CountsColumnsInUtf16Units)
{
    model.setLines({"\t" + kMixed});
    far3::EditorSetPosition position{sizeof position, 0, 10, -1, -1, -1, -1};  // on the '!'
    ASSERT_TRUE(editor.control(far3::ECTL_SETPOSITION, 0, &position));
    EXPECT_EQ(model.curPos, static_cast<int>(kMixed.size()));  // 1 + 18 bytes before it
    auto info = sized<far3::EditorInfo>();
    ASSERT_TRUE(editor.control(far3::ECTL_GETINFO, 0, &info));
    EXPECT_EQ(info.CurPos, 10);
    EXPECT_EQ(info.CurTabPos, 17);  // the tab fills eight columns

    // Overtype replaces the whole character under the cursor.
    const far3::FarChar ji[] = {0x5B57, 0};
    model.setCursor(0, 1 + 7);  // on U+65E5
    model.overtype = true;
    ASSERT_TRUE(editor.control(far3::ECTL_INSERTTEXT, 0, const_cast<far3::FarChar *>(ji)));
    EXPECT_EQ(model.lines[0].text,
              "\t\xd0\x9f\xd1\x80\xd0\xb8 \xe5\xad\x97\xe6\x9c\xac \xf0\x9f\x98\x80!");
}

TEST_F(Far3EditorTest, UndoesAGroupOfWritesInOneStep)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 1000; ++i) lines.push_back("line " + std::to_string(i));
    model.setLines(lines);
    const std::string original = model.bytes();

    undoRedo(far3::EUR_BEGIN);
    for (int i = 0; i < 1000; ++i) set(i, u"changed", get(i).StringEOL);
    model.setCursor(10, 0);
    editor.control(far3::ECTL_DELETESTRING, 0, nullptr);
    editor.control(far3::ECTL_INSERTSTRING, 0, nullptr);
    undoRedo(far3::EUR_END);
    undoRedo(far3::EUR_BEGIN);  // an empty group is dropped
    undoRedo(far3::EUR_END);
    EXPECT_EQ(editor.undoSteps(), 1u);

    undoRedo(far3::EUR_UNDO);
    EXPECT_EQ(model.bytes(), original);
    EXPECT_EQ(editor.undoSteps(), 0u);

    // Outside a group each write is a step of its own, but a further write of the
    // line just written joins it while the line's cursor stays within a column.
    set(0, u"a", nullptr);
    set(1, u"b", nullptr);
    EXPECT_EQ(editor.undoSteps(), 2u);
    set(1, u"bb", nullptr);
    EXPECT_EQ(editor.undoSteps(), 2u) << "line 1 again, the cursor elsewhere";
    undoRedo(far3::EUR_UNDO);
    EXPECT_EQ(model.lines[0].text, "a");
    EXPECT_EQ(model.lines[1].text, "line 1");

    model.setCursor(2, 0);
    set(2, u"c", nullptr);
    model.setCursor(2, 1);
    set(2, u"cc", nullptr);
    EXPECT_EQ(editor.undoSteps(), 2u) << "the cursor one column on";
    model.setCursor(2, 2);
    set(2, u"cccc", nullptr);
    model.setCursor(2, 4);
    set(2, u"ccccc", nullptr);
    EXPECT_EQ(editor.undoSteps(), 3u) << "the cursor two columns on";
}

// FAR 3 keeps the cursor's column in units through a write of its line and a
// deleted line, and its screen column when it goes to another line; the model's
// bytes would move it, or put it inside a letter.
TEST_F(Far3EditorTest, KeepsTheCursorColumnAsFar3Does)
{
    const std::string privet = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82";  // Привет
    auto cursor = [&] {
        auto info = sized<far3::EditorInfo>();
        EXPECT_TRUE(editor.control(far3::ECTL_GETINFO, 0, &info));
        return std::pair{info.CurLine, info.CurPos};
    };
    using At = std::pair<std::intptr_t, std::intptr_t>;
    model.setLines({privet + " abc", "abcdefghij", privet + " xyz", "\tq"});
    ASSERT_TRUE(editor.placeCursor(0, 8));
    ASSERT_TRUE(set(0, u"Hello abc", nullptr));
    EXPECT_EQ(cursor(), At(0, 8)) << "a write of its line";

    model.setCursor(1, 8);
    editor.control(far3::ECTL_DELETESTRING, 0, nullptr);
    EXPECT_EQ(cursor(), At(1, 8)) << "a line deleted";

    far3::EditorSetPosition down{sizeof down, 2, -1, -1, -1, -1, -1};
    ASSERT_TRUE(editor.placeCursor(1, 5));
    ASSERT_TRUE(editor.control(far3::ECTL_SETPOSITION, 0, &down));
    EXPECT_EQ(cursor(), At(2, 0))
        << "screen column 5 on a tab and a letter is the tab";
    far3::EditorSetPosition up{sizeof up, 0, -1, -1, -1, -1, -1};
    ASSERT_TRUE(editor.placeCursor(1, 10));
    ASSERT_TRUE(editor.control(far3::ECTL_SETPOSITION, 0, &up));
    EXPECT_EQ(cursor(), At(0, 10)) << "the screen column kept";
    EXPECT_TRUE(editor.failures.empty());
}

// A column block's screen columns are units of each line, not the model's bytes.
TEST_F(Far3EditorTest, ReportsAColumnBlockInEachLinesUnits)
{
    model.setLines({kMixed, "abcdefgh"});
    model.selectColumn(0, 2, 1, 5);
    for (std::intptr_t line : {0, 1}) {
        EXPECT_EQ(get(line).SelStart, 2) << line;
        EXPECT_EQ(get(line).SelEnd, 5) << line;
    }
}

// While the plugin hears EE_CLOSE only GETINFO (and GETFILENAME) answer; GETINFO
// without a block reports none, starting at line 0.
TEST_F(Far3EditorTest, AnswersOnlyGetInfoWhileClosing)
{
    model.setLines({"a"});
    editor.setClosing(true);
    auto line = sized<far3::EditorGetString>();
    line.StringNumber = 0;
    EXPECT_EQ(editor.control(far3::ECTL_GETSTRING, 0, &line), 0);
    EXPECT_EQ(set(0, u"b", nullptr), 0);
    auto info = sized<far3::EditorInfo>();
    EXPECT_TRUE(editor.control(far3::ECTL_GETINFO, 0, &info));
    EXPECT_EQ(info.BlockType, far3::BTYPE_NONE);  // and, without a block, its start 0
    EXPECT_EQ(info.BlockStartLine, 0);
    EXPECT_GT(editor.control(far3::ECTL_GETFILENAME, 0, nullptr), 0);
    editor.setClosing(false);
    EXPECT_TRUE(set(0, u"b", nullptr));
}

}  // namespace
