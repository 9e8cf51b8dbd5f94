// The time text H:MM:SS.CC: parsing, formatting with rounding, and the errors.
#include "script/timestamp.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// The buffer has room for the ten characters and no terminator, so the string must be built with
// an explicit length.
std::string format(Timestamp time)
{
    char text[kTimeTextLength];
    formatTime(time, text, text + kTimeTextLength);
    return {text, sizeof text};
}

Timestamp parse(std::string_view text)
{
    const ExactText exact(text);
    return parseTime(exact.begin(), exact.end());
}

// Returns the message so that the caller can compare it. If nothing is thrown, the text "no
// exception" makes that comparison fail with a readable result.
std::string thrownBy(Timestamp time, std::size_t length)
{
    std::string buffer(length, '#');
    try {
        formatTime(time, buffer.data(), buffer.data() + length);
    } catch (const std::runtime_error &e) {
        // The '#' filling shows that the arguments are tested before the first character is
        // written.
        EXPECT_EQ(buffer, std::string(length, '#')) << "wrote before throwing";
        return e.what();
    }
    return "no exception";
}

}  // namespace

// Each digit counts by its position alone, so fields may exceed 59: "9:99:99.99" is 32400 + 5940 +
// 99 + 0.99 = 38439.99 seconds.
TEST(ParseTime, ReadsTheWeightedSumOfTheTenPositions)
{
    const struct {
        const char *text;
        Timestamp expected;
    } cases[] = {
        {"0:00:00.00", 0},
        {"0:00:01.00", kSecond},
        {"0:00:00.01", kHundredth},
        {"1:23:45.67", kHour + 23 * kMinute + 45 * kSecond + 67 * kHundredth},
        {"0:60:00.00", kHour},  // no range check on the tens
        {"0:75:00.00", 75 * kMinute},
        {"9:99:99.99", 9 * kHour + 99 * kMinute + 99 * kSecond + 99 * kHundredth},
    };
    for (const auto &c : cases) EXPECT_EQ(parse(c.text), c.expected) << c.text;
}

TEST(ParseTime, GivesNoTimeForAnythingButTheExactForm)
{
    // The entry with an embedded null gives its length, since a view made from the literal alone
    // would stop at nine characters and test the length instead. The "\xb0" literal is split
    // because the hex escape would otherwise take in the following 0. That byte is '0' with the
    // top bit set, so it must not pass for a digit.
    const std::string_view cases[] = {
        " 0:00:00.0",
        "0:00:00.0 ",
        "0:00:00,00",
        "0.00:00.00",
        "0:00.00.00",
        "0:0:00.00",
        "10:00:00.00",
        "",
        "0:00:00.0a",
        "a:00:00.00",
        // once a digit fails, later digits must not add to the -1
        "a:00:00.01",
        "0:00:0a.01",
        {"0:00:00.0\0", 10},
        "\x80:00:00.00",
        "0:00:00.0\xff",
        "0:\xb0"
        "0:00.00",
    };
    for (std::string_view c : cases) EXPECT_EQ(parse(c), kNoTime) << '"' << c << '"';
}

TEST(ParseTime, ReadsExactlyTheRangeInsideALongerText)
{
    // The text has twelve characters: dropping the first and last leaves the ten of a time, while
    // keeping the comma makes eleven and fails.
    const ExactText line("x0:00:02.50,");
    EXPECT_EQ(parseTime(line.begin() + 1, line.end() - 1), 2 * kSecond + 50 * kHundredth);
    EXPECT_EQ(parseTime(line.begin() + 1, line.end()), kNoTime);
}

TEST(AddDigit, StaysNegativeOnceFailed)
{
    Timestamp accumulator = 0;
    addDigit(accumulator, '7', kSecond);
    EXPECT_EQ(accumulator, 7 * kSecond);
    addDigit(accumulator, ' ', kSecond);
    EXPECT_EQ(accumulator, kNoTime);
    // Adding nine hours to the negative marker would give a believable positive time, so a failed
    // accumulator has to ignore later digits.
    addDigit(accumulator, '9', kHour);
    EXPECT_EQ(accumulator, kNoTime);
}

TEST(FormatTime, RoundsHalfHundredthsUp)
{
    // Rounding has to come before the split into fields: half a hundredth short of an hour carries
    // through seconds and minutes to "1:00:00.00".
    constexpr Timestamp half = kHundredth / 2;
    const struct {
        Timestamp time;
        const char *expected;
    } cases[] = {
        {0, "0:00:00.00"},
        {half - 1, "0:00:00.00"},
        {half, "0:00:00.01"},
        {3 * half - 1, "0:00:00.01"},
        {3 * half, "0:00:00.02"},
        {kHour, "1:00:00.00"},
        {kHour - half, "1:00:00.00"},
        {kHour - half - 1, "0:59:59.99"},
        {10 * kHour - kHundredth, "9:59:59.99"},
        {10 * kHour - half, "0:00:00.00"},  // ten hours keep only the last hour digit
        {11 * kHour, "1:00:00.00"},
        {75 * kMinute, "1:15:00.00"},
    };
    for (const auto &c : cases) EXPECT_EQ(format(c.time), c.expected) << c.time;
}

TEST(FormatTime, HandlesTheLargestTimeWithoutOverflow)
{
    // Rounding up by adding to the largest value could overflow. Only the form of the result is
    // checked here, not its digits.
    EXPECT_NE(parse(format(std::numeric_limits<Timestamp>::max())), kNoTime);
}

TEST(FormatTime, ThrowsForMisuseAndTestsTheLengthFirst)
{
    EXPECT_EQ(thrownBy(-1, 10), "Negative time passed to formatTime");
    EXPECT_EQ(thrownBy(std::numeric_limits<Timestamp>::min(), 10),
              "Negative time passed to formatTime");
    EXPECT_EQ(thrownBy(kSecond, 9), "Invalid arguments to formatTime");
    EXPECT_EQ(thrownBy(kSecond, 11), "Invalid arguments to formatTime");
    // Both arguments are wrong in this call, so the message tells which test runs first.
    EXPECT_EQ(thrownBy(-1, 9), "Invalid arguments to formatTime");
}

TEST(FormatTime, WritesExactlyTenCharacters)
{
    // The two spare characters must keep their '#', which rules out a terminator as well as a
    // longer text.
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    formatTime(kHour, buffer, buffer + kTimeTextLength);
    EXPECT_EQ(std::string(buffer, sizeof buffer), "1:00:00.00##");
}

TEST(FormatTime, GivesBackEveryNormalTextItParses)
{
    char text[] = "9:00:00.00";
    // The tens of minutes and seconds stop at 5 because larger ones come back normalised: 0:75
    // would return as 1:15. That leaves 60 * 60 * 100 = 360000 texts under the one hour digit.
    for (char m1 = '0'; m1 <= '5'; ++m1)
        for (char m2 = '0'; m2 <= '9'; ++m2)
            for (char s1 = '0'; s1 <= '5'; ++s1)
                for (char s2 = '0'; s2 <= '9'; ++s2)
                    for (int cc = 0; cc < 100; ++cc) {
                        text[2] = m1, text[3] = m2, text[5] = s1, text[6] = s2;
                        text[8] = static_cast<char>('0' + cc / 10),
                        text[9] = static_cast<char>('0' + cc % 10);
                        const std::string_view original(text, kTimeTextLength);
                        const std::string back = format(parseTime(original));
                        // FAIL leaves the test at the first mismatch, so one fault does not print
                        // thousands of reports.
                        if (back != original) FAIL() << original << " came back as " << back;
                    }
}
