// The phrase editor's rows: the text field cut at its breaks and joined again,
// and what it writes back: a row as it was shown keeps its bytes, a changed
// row converts only what was typed into it, and nothing unchanged is written at all.
#include "script/phrases.h"
#include "commands/commands.h"
#include "commands/phrase_alignment.h"

#include "../editor/emulated_editor.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

std::string shown(const Rows &rows)
{
    std::string out;
    for (const std::string &row : rows) out += "[" + row + "]";
    return out;
}

TEST(PhraseRows, CutsOneRowPerPhraseAtLeastThreeAndJoinsThemBack)
{
    const struct {
        const char *text;
        Rows rows;
        const char *joined;  // the rows joined unedited
    } cases[] = {
        {"", {"", "", ""}, ""},
        {"one", {"one", "", ""}, "one"},
        {"one\\Ntwo", {"one", "two", ""}, "one\\Ntwo"},
        {"a\\Nb\\Nc\\Nd", {"a", "b", "c", "d"}, "a\\Nb\\Nc\\Nd"},
        {"one\\N", {"one", "", ""}, "one"},              // a closing break goes with the empty rows
        {"a\\Nb\\Nc\\N", {"a", "b", "c"}, "a\\Nb\\Nc"},  // and opens no row of its own after three
        {"\\Ntwo", {"", "two", ""}, "\\Ntwo"},           // an empty first row is kept
        {"a\\N\\Nb", {"a", "", "b"}, "a\\Nb"},           // an empty row between goes
        {"\\", {"\\", "", ""}, "\\"},                    // half a break is text
        {"a\\\\Nb", {"a\\", "b", ""}, "a\\\\Nb"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        Rows rows;
        for (const PhraseRow<char> &row : cutIntoRows(c.text, c.text)) rows.push_back(row.original);
        EXPECT_EQ(shown(rows), shown(c.rows));
        EXPECT_EQ(joinRows(rows), c.joined);
    }
}

TEST(PhraseRows, JoinsEditedRowsKeepingTheFirstAndSkippingEmptyOnes)
{
    const struct {
        Rows rows;
        const char *joined;
    } cases[] = {
        {{"", "", ""}, ""},
        {{"", "b", ""}, "\\Nb"},
        {{"a", "", "c", "", "e"}, "a\\Nc\\Ne"},
        {{"a\\Nb", "c"}, "a\\Nb\\Nc"},  // a break typed into a row stays
        {{}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(shown(c.rows));
        EXPECT_EQ(joinRows(c.rows), c.joined);
    }
}

TEST(PhraseRows, ShowsEachRowAsItsOemCopyUpToItsFirstNul)
{
    // The OEM copy is cut where the line's own bytes break, whatever it holds there.
    const std::string text("a\xab\\Nb\0c", 7), oem("a?\\Nb\0c", 7);
    const std::vector<PhraseRow<char>> rows = cutIntoRows(text, oem);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].original, "a\xab");
    EXPECT_EQ(rows[0].shown, "a?");
    EXPECT_EQ(rows[1].original, std::string("b\0c", 3));
    EXPECT_EQ(rows[1].shown, "b");
    EXPECT_EQ(rows[2].shown, "");
}

// A stand-in for the OEM to editor conversion that shows what went through it.
void upperCase(std::string &text)
{
    for (char &c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

TEST(RowAsEdited, ConvertsOnlyWhatWasTypedAndKeepsTheBytesOfEveryCharacterLeftAsShown)
{
    struct Case {
        const char *what, *original, *shown, *edited, *written;
    };
    const Case cases[] = {
        {"unchanged",
         "\xab"
         "abc\xbb",
         "?abc?", "?abc?",
         "\xab"
         "abc\xbb"},
        {"a word typed inside",
         "\xab"
         "ab\xbb",
         "?ab?", "?a xy b?",
         "\xab"
         "a XY b\xbb"},
        {"typed at the end",
         "\xab"
         "ab",
         "?ab", "?ab!",
         "\xab"
         "ab!"},
        {"typed at the start", "ab\xbb", "ab?", "x ab?", "X ab\xbb"},
        {"one sign deleted",
         "\xab"
         "abc\xbb",
         "?abc?", "?ac?",
         "\xab"
         "ac\xbb"},
        {"all replaced",
         "\xab"
         "ab\xbb",
         "?ab?", "new", "NEW"},
        {"a repeated sign typed",
         "\xab"
         "a",
         "?a", "??a", "\xab?a"},
        {"edits at both ends",
         "\xab"
         "ab\xbb"
         "cd\x85",
         "?ab?cd?", "x?ab?cdy?",
         "X\xab"
         "ab\xbb"
         "cdY\x85"},
        {"three edits apart, signs between them",
         "\xab"
         "a\xbb"
         "b\xab"
         "c\xbb",
         "?a?b?c?", "?ax?b?yc?z",
         "\xab"
         "aX\xbb"
         "b\xab"
         "Yc\xbb"
         "Z"},
        {"a deletion across a sign",
         "a\xab"
         "bc\xbb"
         "d",
         "a?bc?d", "ac?d",
         "ac\xbb"
         "d"},
        {"emptied",
         "\xab"
         "ab",
         "?ab", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PhraseRow<char> row{c.original, c.shown};
        EXPECT_EQ(rowAsEdited(row, c.edited, keptCharacters(row.shown, c.edited), upperCase),
                  std::string(c.written));
    }
    // Bytes behind a NUL, which the row cannot show, stay behind what was typed.
    const PhraseRow<char> hidden{std::string("ab\0cd", 5), "ab"};
    EXPECT_EQ(rowAsEdited(hidden, "xab", keptCharacters(hidden.shown, "xab"), upperCase),
              std::string("Xab\0cd", 6));
    EXPECT_EQ(rowAsEdited(hidden, "ab", keptCharacters(hidden.shown, "ab"), upperCase),
              hidden.original);
}

class PhraseEditorWrites : public EmulatedEditor {
protected:
    PlayerLink player;
};

TEST_F(PhraseEditorWrites, WritesNothingWhenNoRowChanged)
{
    editor->codePage = CodePage::Ansi;
    editor->setLines(
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,\xab\xcf\xf0\xe8\xbb\\N\xb9 5"});
    host.dialogAnswers.push_back({{DialogStep::Accept, -1, "", 0}});
    editPhrases(player);
    EXPECT_EQ(callsTo("EditorControl ECTL_SETSTRING"), 0);
    EXPECT_EQ(callsTo("EditorControl ECTL_OEMTOEDITOR"), 0);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(PhraseEditorWrites, GivesARowLongerThanAFieldItsOwnBufferWithRoomToType)
{
    const std::string longRow(600, 'y');
    editor->setLines({"Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,short\\N" + longRow});
    host.dialogAnswers.push_back(
        {{DialogStep::Type, 1, longRow + longRow, 0}, {DialogStep::Accept, -1, "", 0}});
    editPhrases(player);
    ASSERT_EQ(host.dialogs.size(), 1u);
    const DialogRecord &dialog = host.dialogs[0];
    EXPECT_FALSE(isVarEdit(dialog.items[0]));
    ASSERT_TRUE(isVarEdit(dialog.items[1]));
    EXPECT_EQ(dialog.items[1].Ptr.PtrLength,
              static_cast<int>(longRow.size() + sizeof dialog.items[1].Data));
    EXPECT_EQ(dialog.texts[1], longRow);
    // The buffer holds what a field holds beyond the row; the rest of the typing is cut.
    EXPECT_EQ(editor->lines[0].text,
              "Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,short\\N" + longRow +
                  std::string(511, 'y'));
}

}  // namespace
