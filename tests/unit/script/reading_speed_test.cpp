// Readable characters, the limit, and the figures of the entries.
#include "script/reading_speed.h"

#include "exact_text.h"

#include <gtest/gtest.h>

namespace {

// A block from { to its } counts nothing, and \N counts one although it is written with two
// characters: Hello\Nworld is 5 + 1 + 5 = 11. A lower-case \n stays two characters.
TEST(ReadingSpeed, CountsTextWithoutOverrideBlocksAndBreaksAsOneBlank)
{
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},
        {"Hello", 5},
        {"Hello world", 11},
        {"Hello\\Nworld", 11},
        {"{\\i1}Hello{\\i0} world", 11},
        {"{\\pos(10,20)}{\\c&H00FF00&}Hi", 2},
        {"{}Hi{}", 2},
        {"\\N\\N", 2},
        {"a\\nb", 4},          // only the forced break is one blank
        {"Hi {unclosed", 12},  // a { without its } is text
        {"Hi}", 3},
        {"\\", 1},  // a lone backslash at the end
        {"{\\b1}", 0},
    };
    for (const auto &[text, count] : cases) {
        const ExactText exact(text);
        EXPECT_EQ(readableLength(exact.view()), count) << '"' << text << '"';
    }
}

// Commas in the text itself do not cut it. The second line has only eight commas, so it has no
// text, and a Comment line gives none either.
TEST(ReadingSpeed, TakesTheTextAfterTheNinthComma)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi, you", "Hi, you"},
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,", ""},
        {"Comment: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi", ""},
    };
    for (const auto &[line, text] : cases) {
        const ExactText exact(line);
        EXPECT_EQ(dialogueText(exact.view()), text) << line;
    }
}

// The limit is in hundredths of a character per second, so 1500 means 15. Over 2 seconds 30
// characters are exactly at it and pass, while 31 make 15.5 and are too fast. The check for no
// characters comes before the one for no time, so an empty line of zero length is not fast.
TEST(ReadingSpeed, JudgesTheLimitAndTheShortestDurationExactly)
{
    struct Case {
        int characters;
        Timestamp duration;
        long long limit;
        bool fast;
        Timestamp shortest;
    };
    const Case cases[] = {
        {30, 2 * kSecond, 1500, false, 2 * kSecond},      // exactly at the limit
        {31, 2 * kSecond, 1500, true, 207 * kHundredth},  // 2.0667 rounds up
        {42, 2 * kSecond, 1750, true, 240 * kHundredth},
        {0, 0, 1500, false, 0},              // no text is never fast
        {1, 0, 1500, true, 7 * kHundredth},  // no time on screen
        {1, -kSecond, 1500, true, 7 * kHundredth},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tooFast(c.characters, c.duration, c.limit), c.fast)
            << c.characters << " in " << c.duration;
        // Depends on the characters and the limit alone. It rounds up to a hundredth, because 31 /
        // 15 = 2.0667 cut to 2.06 would still be too fast; 42 / 17.5 is 2.4 exactly and needs no
        // rounding.
        EXPECT_EQ(shortestDuration(c.characters, c.limit), c.shortest)
            << c.characters << " at " << c.limit;
    }
    // In tenths of a character per second: 31 over 2 seconds is 15.5, given as 155.
    EXPECT_EQ(speedTenths(31, 2 * kSecond), 155);
    EXPECT_EQ(speedTenths(1, 3 * kSecond), 3);  // 0.333
    EXPECT_EQ(speedTenths(1, 40 * kHundredth), 25);
}

// One decimal is worth ten hundredths, so 17.5 and 17,5 both give 1750. A third decimal is
// refused, not rounded. Failure is -1 because 0 is a valid figure.
TEST(ReadingSpeed, ReadsAndWritesFiguresInHundredths)
{
    const std::pair<std::string_view, long long> cases[] = {
        {"15", 1500},
        {"17.5", 1750},
        {"17,5", 1750},
        {"0.25", 25},
        {" 0 ", 0},
        {"007", 700},
        {"", -1},
        {"1.", -1},
        {".5", -1},
        {"1.234", -1},
        {"-1", -1},
        {"1 5", -1},
        {"15x", -1},
        {"1.x", -1},
        {"9999999999999", -1},
        // Four digits at most, so that a gap or limit times any time fits in 64 bits.
        {"9999.99", 999999},
        {"10000", -1},
    };
    for (const auto &[text, value] : cases) {
        const ExactText exact(text);
        EXPECT_EQ(parseHundredths(exact.view()), value) << '"' << text << '"';
    }
    const std::pair<long long, std::string_view> shown[] = {
        {1500, "15"}, {1750, "17.5"}, {25, "0.25"}, {0, "0"}, {207, "2.07"}, {210, "2.1"},
    };
    // Zeros are dropped only at the end: 210 shows as 2.1, but 207 keeps its inner zero as 2.07.
    for (const auto &[value, text] : shown) EXPECT_EQ(formatHundredths(value), text) << value;
    EXPECT_EQ(formatTenths(155), "15.5");
    EXPECT_EQ(formatTenths(3), "0.3");
}

}  // namespace
