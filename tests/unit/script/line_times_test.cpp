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

}  // namespace
