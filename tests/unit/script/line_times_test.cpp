// Both times of a dialogue line in one new text; what cannot be written stays.
#include "script/line_times.h"

#include "exact_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LineTimes, SetsBothFieldsAndKeepsTheRest)
{
    struct Case {
        std::string_view line;
        Timestamp start, end;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi, you", kHour,
         kHour + kSecond, "Dialogue: 0,1:00:00.00,1:00:01.00,Default,,0000,0000,0000,,Hi, you"},
        // A negative time keeps its field, even one that does not read.
        {"Dialogue: 0,bad,0:00:02.00,Default,,0000,0000,0000,,Hi", kNoTime, kSecond / 2,
         "Dialogue: 0,bad,0:00:00.50,Default,,0000,0000,0000,,Hi"},
        {"Dialogue: 0,0:00:01.00,,Default", kSecond + kHundredth / 2, kNoTime,
         "Dialogue: 0,0:00:01.01,,Default"},
        // Not a dialogue line, or too few commas: nothing to write...
        {"Comment: 0,0:00:01.00,0:00:02.00,Default,,0000,0000,0000,,Hi", 0, 0, ""},
        {"Dialogue: 0,0:00:01.00,0:00:02.00", 0, 0, ""},
        {"Dialogue: 0,0:00:01.00", 0, kNoTime, ""},
        // ...but for the start, when the end field is only kept.
        {"Dialogue: 0,0:00:01.00,0:00:02.00", 3 * kSecond, kNoTime,
         "Dialogue: 0,0:00:03.00,0:00:02.00"},
    };
    for (const Case &c : cases) {
        const ExactText exact(c.line);
        EXPECT_EQ(withTimes(exact.view(), c.start, c.end), c.expected) << c.line;
    }
}

// A line holds 0:00:00.00 to 9:59:59.99: every writer stops a later time at
// the top instead of letting the hour digit wrap to the start of the script.
TEST(LineTimes, HoldsTimesPastTheTopAt9_59_59_99)
{
    const Timestamp nearTop = 9 * kHour + 58 * kMinute;
    struct Case {
        Timestamp time;
        std::string_view written;
    };
    const Case cases[] = {
        {kLatestLineTime, "9:59:59.99"},
        {kLatestLineTime + kHundredth / 2 - 1, "9:59:59.99"},
        {kLatestLineTime + kHundredth / 2, "9:59:59.99"},  // would round to ten hours
        {10 * kHour, "9:59:59.99"},
        {nearTop + 2 * kMinute, "9:59:59.99"},
        {11 * kHour + 30 * kMinute, "9:59:59.99"},  // a player's position past ten hours
        {nearTop, "9:58:00.00"},
    };
    for (const Case &c : cases) {
        const std::string expected =
            "Dialogue: 0," + std::string(c.written) + "," + std::string(c.written) + ",S,,0,0,0,,a";
        EXPECT_EQ(withTimes("Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a", c.time, c.time),
                  expected)
            << c.time;
        std::string line = "Dialogue: 0,0:00:01.00,0:00:02.00,S,,0,0,0,,a";
        overwriteTime(line, 0, c.time);
        overwriteTime(line, 1, c.time);
        EXPECT_EQ(line, expected) << c.time;
        EXPECT_EQ(std::string_view(LineTimeText<char>(c.time)), c.written) << c.time;
    }
    // What a box shows is not held: past ten hours its hour digit wraps, as before.
    EXPECT_EQ(std::string_view(TimeText<char>(10 * kHour)), "0:00:00.00");
}

}  // namespace
