// The commands on buffers far larger than a script's usual ones: lines of a
// mebibyte and a script of a hundred thousand lines. They stay within the
// host's text, keep every byte they do not own, and finish.
#include "players.h"
#include "commands/commands.h"
#include "commands/player_commands.h"
#include "script/dialogue_line.h"

#include "../editor/emulated_editor.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMebibyte = 1 << 20;
// All that stands between "Dialogue: " and the phrase, closing comma included, so a text can be
// appended directly.
const std::string kFields = "0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,";

// Calls the commands directly on the emulated editor, with a player link and memory of the
// fixture's own. Each test queues its menu and dialog answers before the call that reads them,
// then compares whole lines, so a single lost or moved byte shows.
class LargeBuffers : public EmulatedEditor {
protected:
    void SetUp() override
    {
        EmulatedEditor::SetUp();
        host.trace = nullptr;  // a trace line per call would dwarf the work
    }
    void TearDown() override { players->shutdown(); }

    static std::string line(const std::string &fields, const std::string &text)
    {
        return "Dialogue: " + fields + text;
    }
    // Attaches the editor to a playing player at the given time.
    void attachPlayerAt(Timestamp position)
    {
        PlayerOptions o;
        o.name = o.title = "A";
        o.position = position;
        o.state = PlayerState::Running;
        players->start(o);
        host.menuAnswers.push_back(2);  // after "no player" and the separator
        attachPlayer(player);
        ASSERT_TRUE(player.attached());
    }

    std::unique_ptr<Players> players = makePlayers();
    PlayerLink player;
    EditorMemory memory;
};

// Line i of a long script, 0.3 s long from 0.3 i.
std::string timedLine(int i)
{
    char start[kTimeTextLength], end[kTimeTextLength];
    formatTime(i * 30 * kHundredth, start, start + kTimeTextLength);
    formatTime((i + 1) * 30 * kHundredth, end, end + kTimeTextLength);
    return "Dialogue: 0," + std::string(start, sizeof start) + "," + std::string(end, sizeof end) +
           ",Default,,0000,0000,0000,,line " + std::to_string(i);
}

std::vector<std::string> longScript(int n)
{
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back(timedLine(i));
    return lines;
}

}  // namespace

TEST_F(LargeBuffers, SplittingAndJoiningAMebibyteLineKeepsEveryByte)
{
    const std::string text(kMebibyte, 'x');
    const std::string original = line(kFields, text);
    editor->setLines({original, "Comment: after"});
    // A byte column half a mebibyte before the end of the line, so both halves stay large and the
    // cut falls inside the phrase, clear of the fields.
    const int middle = static_cast<int>(original.size() - text.size() / 2);
    editor->setCursor(0, middle);

    splitLine();
    ASSERT_EQ(editor->lines.size(), 3u);
    const std::string upper = editor->lines[0].text, lower = editor->lines[1].text;
    const std::string lowerFields = "Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,";
    ASSERT_EQ(lower.substr(0, lowerFields.size()), lowerFields);
    // The lower line gets its own copy of the fields; with that copy taken off, the two halves
    // must add up to the original, nothing lost or doubled.
    EXPECT_EQ(upper + lower.substr(lowerFields.size()), original);

    // Relies on the split leaving the cursor on the upper line. Joining does not restore the
    // original: the copied fields go, and a break marks the place of the cut.
    joinNextLine();
    ASSERT_EQ(editor->lines.size(), 2u);
    EXPECT_EQ(editor->lines[0].text, original.substr(0, middle) + "\\N" + original.substr(middle));
    EXPECT_EQ(editor->lines[1].text, "Comment: after");
}

TEST_F(LargeBuffers, FieldWritersAndThePhraseEditorStayWithinAMebibyteLine)
{
    const std::string text(kMebibyte, 'y');
    editor->setLines({line(kFields, text), "Style: Wide,Arial,20"});

    // The script's only style is the menu's first entry. "Wide" is one character longer than
    // "Top", so the whole mebibyte has to move by a byte.
    host.menuAnswers.push_back(0);
    showStyleMenu();
    EXPECT_EQ(editor->lines[0].text, line("0,0:00:01.00,0:00:02.00,Wide,,0000,0000,0000,,", text));

    host.menuAnswers.push_back(0);  // the current line
    // The offset's first column is its sign: a blank moves the times later, and the minus used in
    // a later test moves them earlier.
    host.dialogAnswers.push_back(
        {{DialogStep::Type, 1, " 0:00:01.00", 0}, {DialogStep::Accept, -1, "", 0}});
    shiftTimes(memory, player);
    EXPECT_EQ(editor->lines[0].text, line("0,0:00:02.00,0:00:03.00,Wide,,0000,0000,0000,,", text));

    // The row holds the whole phrase, and a phrase typed beside it keeps it whole.
    host.dialogAnswers.push_back({{DialogStep::Type, 1, "z", 0}, {DialogStep::Accept, -1, "", 0}});
    editPhrases(player);
    EXPECT_EQ(editor->lines[0].text,
              line("0,0:00:02.00,0:00:03.00,Wide,,0000,0000,0000,,", text + "\\Nz"));
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(LargeBuffers, ExtractsAMebibytePhraseThatTwoLinesShare)
{
    const std::string shared(kMebibyte, 's');
    editor->setLines({line(kFields, "one\\N" + shared),
                      line("0,0:00:02.00,0:00:04.00,Top,,0000,0000,0000,,", shared + "\\Ntwo")});
    // The shared phrase closes the first line and opens the second. It gets a line of its own
    // between them, from the first one's start to the second one's end, 1 s to 4 s, while the
    // remainders keep their own times.
    extractSharedPhrases();
    ASSERT_EQ(editor->lines.size(), 3u);
    EXPECT_EQ(editor->lines[0].text, line(kFields, "one"));
    EXPECT_EQ(editor->lines[1].text,
              "Dialogue: 0,0:00:01.00,0:00:04.00,Top,,0000,0000,0000,," + shared);
    EXPECT_EQ(editor->lines[2].text, line("0,0:00:02.00,0:00:04.00,Top,,0000,0000,0000,,", "two"));
}

TEST_F(LargeBuffers, FollowsPlaybackToTheLastOfAHundredThousandLines)
{
    constexpr int n = 100000;
    editor->setLines(longScript(n));
    // One hundredth into the last line: 29,999.7 s + 0.01 s, with the line's end at 30,000 s.
    attachPlayerAt((n - 1) * 30 * kHundredth + kHundredth);
    FollowIndex index;
    followPlayback(player, index);
    EXPECT_EQ(editor->curLine, n - 1);
    // The line found is centred in the window: with a height of 25, the top line would be 99,999 -
    // 12 = 99,987.
    EXPECT_EQ(editor->topLine, n - 1 - (editor->windowHeight - 1) / 2);

    // Past every line: the index finds nothing and the cursor stays.
    players->set("A", n * 30 * kHundredth, std::nullopt);
    // Moved away from the last line, so that a cursor that stays can be told from one sent there
    // again. The same index serves both calls.
    editor->setCursor(7, 0);
    followPlayback(player, index);
    EXPECT_EQ(editor->curLine, 7);
}

TEST_F(LargeBuffers, ShiftsAndExtractsAtTheEndOfAHundredThousandLines)
{
    constexpr int n = 100000;
    std::vector<std::string> lines = longScript(n);
    lines[n - 2] += "\\Nboth";
    lines[n - 1] += "\\Nboth";
    editor->setLines(lines);

    // From the cursor on: the last three lines only.
    editor->setCursor(n - 3, 0);
    host.menuAnswers.push_back(2);
    host.dialogAnswers.push_back(
        {{DialogStep::Type, 1, "-0:00:00.10", 0}, {DialogStep::Accept, -1, "", 0}});
    shiftTimes(memory, player);
    // The line just above the cursor shows that the shift starts no earlier than the cursor's
    // line.
    EXPECT_EQ(editor->lines[n - 4].text, lines[n - 4]);
    EXPECT_EQ(readStartTime(editor->lines[n - 3].text),
              (n - 3) * 30 * kHundredth - 10 * kHundredth);
    EXPECT_EQ(readEndTime(editor->lines[n - 1].text), n * 30 * kHundredth - 10 * kHundredth);

    // Copied after the shift and before the extraction, so the remainders are compared with the
    // shifted times.
    const std::string first = editor->lines[n - 2].text, second = editor->lines[n - 1].text;
    const auto withoutBoth = [](const std::string &text) {
        // Six is the length of the break and "both" appended above.
        return text.substr(0, text.size() - 6);
    };
    char start[kTimeTextLength], end[kTimeTextLength];
    // The new line should span both shifted lines: from 29,999.4 s - 0.1 s to 30,000 s - 0.1 s,
    // that is 8:19:59.30 to 8:19:59.90.
    formatTime((n - 2) * 30 * kHundredth - 10 * kHundredth, start, start + kTimeTextLength);
    formatTime(n * 30 * kHundredth - 10 * kHundredth, end, end + kTimeTextLength);
    editor->setCursor(n - 2, 0);
    extractSharedPhrases();
    // The extracted line lands between the two, which pushes the former last line to index n.
    ASSERT_EQ(editor->lines.size(), static_cast<std::size_t>(n + 1));
    EXPECT_EQ(editor->lines[n - 2].text, withoutBoth(first));
    EXPECT_EQ(editor->lines[n - 1].text, "Dialogue: 0," + std::string(start, sizeof start) + "," +
                                             std::string(end, sizeof end) +
                                             ",Default,,0000,0000,0000,,both");
    EXPECT_EQ(editor->lines[n].text, withoutBoth(second));
    EXPECT_TRUE(host.failures.empty());
}
