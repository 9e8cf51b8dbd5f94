// Reading the fields of dialogue lines.
#include "script/dialogue_line.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A complete event line: nine commas, with the name and effect fields empty, so the text starts
// after the ninth. The other cases spoil one part of it at a time.
constexpr std::string_view hello =
    "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello";

}  // namespace

// A field counts only once the comma that closes it is there: cut after 0:00:02.50 the line still
// gives its start but no end, and cut after Default it gives both times but an empty style. A
// blank beside a time makes that time alone unreadable, while the style keeps its blanks. A prefix
// in another case, or after a blank, makes all three readers give nothing.
TEST(DialogueLine, ReadsTheTimesAndStyleOfEachKindOfLine)
{
    const struct {
        std::string_view line;
        Timestamp start, end;
        const char *style;
    } cases[] = {
        {hello, kSecond, 25 * kSecond / 10, "Default"},
        {"Dialogue: 0, 0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello", kNoTime,
         25 * kSecond / 10, "Default"},
        {"Dialogue: 0,0:00:01.00 ,0:00:02.50, Top ,,0000,0000,0000,,", kNoTime, 25 * kSecond / 10,
         " Top "},
        {"dialogue: 0,0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello", kNoTime, kNoTime, ""},
        {" Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello", kNoTime, kNoTime, ""},
        {"Comment: 0,0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello", kNoTime, kNoTime, ""},
        {"", kNoTime, kNoTime, ""},
        {"Dialog", kNoTime, kNoTime, ""},
        {"Dialogue:", kNoTime, kNoTime, ""},
        {"Dialogue: 0,0:00:01.00", kNoTime, kNoTime, ""},
        {"Dialogue: 0,0:00:01.00,0:00:02.50", kSecond, kNoTime, ""},
        {"Dialogue: 0,0:00:01.00,0:00:02.50,Default", kSecond, 25 * kSecond / 10, ""},
        {"Dialogue: 0,0:00:01.00,0:00:02.50,,", kSecond, 25 * kSecond / 10, ""},
        {defaultDialogueLine, 0, 0, "*Default"},
    };
    for (const auto &c : cases) {
        const ExactText line(c.line);  // no terminator to lean on
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(readStartTime(line.view()), c.start);
        EXPECT_EQ(readEndTime(line.view()), c.end);
        EXPECT_EQ(readStyle(line.view()), c.style);
    }
}

TEST(DialogueLine, TheDefaultLineHasNineCommasAndAnEmptyText)
{
    EXPECT_EQ(defaultDialogueLine.size(), 67u);
    EXPECT_EQ(std::count(defaultDialogueLine.begin(), defaultDialogueLine.end(), ','), 9);
    // findComma counts from zero, so 8 asks for the ninth comma. Finding it on the last character
    // is what proves the text empty.
    EXPECT_EQ(findComma(8, defaultDialogueLine), defaultDialogueLine.size() - 1);
}

TEST(FindComma, StopsAtTheNinthCommaWhateverTheTextHolds)
{
    const ExactText line(
        "Dialogue: 0,0:00:01.00,0:00:02.50,Default,,0000,0000,0000,,Hello, world, again");
    const std::size_t textStart = findComma(8, line.view());
    EXPECT_EQ(line.view().substr(textStart + 1), "Hello, world, again");
    // The count goes on into the text: Hello takes the five places after the ninth comma, so the
    // tenth is six past it.
    EXPECT_EQ(findComma(9, line.view()), textStart + 6);
}

TEST(FindComma, GivesTheEndOfTheRangeWhenCommasRunOut)
{
    // Commas stand at 1 and 3 and the length is 5, so a result equal to the size means there is no
    // such comma.
    const ExactText line("a,b,c");
    EXPECT_EQ(findComma(0, line.view()), 1u);
    EXPECT_EQ(findComma(1, line.view()), 3u);
    EXPECT_EQ(findComma(2, line.view()), 5u);
    EXPECT_EQ(findComma(7, line.view()), 5u);
    EXPECT_EQ(findComma(0, std::string_view()), 0u);
    // The pointer form stops at last even where the buffer goes on.
    EXPECT_EQ(findComma(1, line.begin(), line.begin() + 2), line.begin() + 2);
}
