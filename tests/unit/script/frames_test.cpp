// Frame rates and the times written for frames, worked out by hand.
#include "script/frames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Frames per second as numerator over denominator, since 24000/1001 has no finite decimal form.
constexpr FrameRate kFilm{24000, 1001};
constexpr FrameRate kPal{25, 1};
constexpr FrameRate kNtsc{30000, 1001};

// H:MM:SS.CC as a count of hundredths, for readable tables.
Timestamp at(int hours, int minutes, int seconds, int hundredths)
{
    // The sum is in units of 100 ns, so a hundredth is 100000 of them: at(0, 0, 1, 4) gives
    // 10400000. The parts aren't checked against 60 or 100.
    return hours * kHour + minutes * kMinute + seconds * kSecond + hundredths * kHundredth;
}

std::string rateText(const std::optional<FrameRate> &rate)
{
    // Prints the fraction exactly as stored, without reducing it, so a table row such as "48/2"
    // giving "24/1" proves that the parser reduced it. A missing rate becomes "none", which lets
    // one text column hold both results.
    return rate ? std::to_string(rate->numerator) + "/" + std::to_string(rate->denominator)
                : "none";
}

}  // namespace

TEST(ParseFrameRate, ReadsDecimalsFractionsAndTheNtscRates)
{
    // A decimal becomes an NTSC fraction only where it is that rate rounded: 24000/1001 is
    // 23.97602, so 23.976 and 23.98 both match, while 23.977 stays 23977/1000. Other values become
    // reduced fractions, 12.5 giving 25/2. The bounds are held from both sides: 1000 is read and
    // 1001 refused.
    const struct {
        const char *text;
        const char *expected;
    } cases[] = {
        {"23.976", "24000/1001"},
        {"24", "24/1"},
        {"25", "25/1"},
        {"29.97", "30000/1001"},
        {"30", "30/1"},
        {"50", "50/1"},
        {"59.94", "60000/1001"},
        {"60", "60/1"},
        {"23,976", "24000/1001"},
        {" 25 ", "25/1"},
        {"24000/1001", "24000/1001"},
        {"48/2", "24/1"},
        {"12.5", "25/2"},
        {"25.1", "251/10"},
        {"30.0", "30/1"},
        {"29.970", "30000/1001"},
        {"23.98", "24000/1001"},
        {"47.952", "48000/1001"},
        {"23.977", "23977/1000"},
        {"1000", "1000/1"},
        {"0.5", "1/2"},
        {"", "none"},
        {"0", "none"},
        {"0.0", "none"},
        {"-25", "none"},
        {"25.", "none"},
        {".5", "none"},
        {"2 5", "none"},
        {"25fps", "none"},
        {"1001", "none"},
        {"0/5", "none"},
        {"5/0", "none"},
        {"25.1234567", "none"},
        {"1234567890", "none"},
    };
    for (const auto &c : cases) EXPECT_EQ(rateText(parseFrameRate(c.text)), c.expected) << c.text;
}

TEST(ParseFrameRate, ReadsWideText)
{
    // An empty optional never equals a rate, so text that fails to parse fails here too.
    EXPECT_EQ(parseFrameRate<char16_t>(u"29.97"), kNtsc);
    EXPECT_EQ(parseFrameRate<wchar_t>(L"25"), kPal);
}

TEST(FrameRateFromDuration, TakesTheExactRateTheUnitRounded)
{
    // Durations are in units of 100 ns. A frame at 24000/1001 lasts 417083.33 units, so both
    // 417083 and 417084 must give that rate. 417000 is too far off to be a rounding of it and
    // stays the plain quotient, 10000000/417000 reduced to 10000/417.
    const struct {
        Timestamp perFrame;
        const char *expected;
    } cases[] = {
        {400000, "25/1"},
        {416667, "24/1"},
        {417083, "24000/1001"},
        {417084, "24000/1001"},
        {333333, "30/1"},
        {333667, "30000/1001"},
        {166667, "60/1"},
        {166833, "60000/1001"},
        {200000, "50/1"},
        {417000, "10000/417"},
        {0, "none"},
        {-400000, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rateText(frameRateFromDuration(c.perFrame)), c.expected) << c.perFrame;
}

TEST(FormatFrameRate, ShowsUpToThreeDecimals)
{
    // Trailing zeros are dropped: 30000/1001 is 29.970 to three places and shows as 29.97, and a
    // whole rate shows no point.
    EXPECT_EQ(formatFrameRate(kFilm), "23.976");
    EXPECT_EQ(formatFrameRate(kNtsc), "29.97");
    EXPECT_EQ(formatFrameRate({60000, 1001}), "59.94");
    EXPECT_EQ(formatFrameRate(kPal), "25");
    EXPECT_EQ(formatFrameRate({25, 2}), "12.5");
}

TEST(FrameTimeText, RoundsEachFramesTimeDownToAHundredth)
{
    // Down, not to the nearest: NTSC frame 29 starts at 967.633 ms and is written 0.96, not 0.97.
    // A time after the frame's start would first be shown on frame 30.
    const struct {
        FrameRate rate;
        std::int64_t frame;
        Timestamp expected;
    } cases[] = {
        {kFilm, 0, 0},
        {kFilm, 1, at(0, 0, 0, 4)},          // 41.708 ms
        {kFilm, 2, at(0, 0, 0, 8)},          // 83.417
        {kFilm, 3, at(0, 0, 0, 12)},         // 125.125
        {kFilm, 24, at(0, 0, 1, 0)},         // 1001
        {kFilm, 25, at(0, 0, 1, 4)},         // 1042.708
        {kFilm, 1439, at(0, 1, 0, 1)},       // 60017.04
        {kFilm, 863136, at(9, 59, 59, 96)},  // 35999964
        {kPal, 1, at(0, 0, 0, 4)},
        {kPal, 25, at(0, 0, 1, 0)},
        {kPal, 900000, at(10, 0, 0, 0)},
        {kNtsc, 1, at(0, 0, 0, 3)},    // 33.367
        {kNtsc, 2, at(0, 0, 0, 6)},    // 66.733
        {kNtsc, 3, at(0, 0, 0, 10)},   // 100.1
        {kNtsc, 29, at(0, 0, 0, 96)},  // 967.633
        {kNtsc, 75, at(0, 0, 2, 50)},  // 2502.5
    };
    for (const auto &c : cases)
        EXPECT_EQ(frameTimeText(c.rate, c.frame), c.expected)
            << c.rate.numerator << "/" << c.rate.denominator << " frame " << c.frame;
}

TEST(FrameStart, KeepsTheExactFractionOverTenHours)
{
    // Every 24000 frames at 24000/1001 is exactly 1001 seconds: no drift.
    for (std::int64_t k = 0; k <= 35; ++k)
        EXPECT_EQ(frameStart(kFilm, 24000 * k), k * 1001 * kSecond) << k;
    // The true start is 417083.33 units, cut to a whole one. Multiplying this cut value by the
    // frame number would lose a third of a unit per frame, about 0.8 ms in 24000 frames.
    EXPECT_EQ(frameStart(kFilm, 1), 417083);
    EXPECT_EQ(frameStart(kNtsc, 30000 * 36), 36 * 1001 * kSecond);
}

TEST(FrameTimeText, ReadsBackAsTheSameFrame)
{
    // Writing loses less than 10 ms, which is shorter than a frame at these rates, so the written
    // time still lies after the start of the frame before. Above 100 frames per second two frames
    // could share a hundredth. The step of 997 is prime, so the samples fall on varied fractions
    // of a second.
    for (const FrameRate rate : {kFilm, kPal, kNtsc, FrameRate{60000, 1001}, FrameRate{251, 10}})
        for (std::int64_t frame = 0; frame < 2000000; frame += 997)
            ASSERT_EQ(frameAt(rate, frameTimeText(rate, frame)), frame)
                << rate.numerator << "/" << rate.denominator << " frame " << frame;
}

TEST(StepFrames, MovesTheFrameATimeIsFirstShownOn)
{
    // The time is first taken to the first frame starting at or after it, then moved, then
    // written. NTSC 2.51 lies past frame 75 at 2.5025, so zero steps gives frame 76, 2.5359,
    // written 2.53. Steps before frame 0 stop at 0.
    const struct {
        FrameRate rate;
        Timestamp time;
        std::int64_t steps;
        Timestamp expected;
    } cases[] = {
        {kFilm, at(0, 0, 1, 0), -1, at(0, 0, 0, 95)},
        {kFilm, at(0, 0, 1, 0), 0, at(0, 0, 1, 0)},
        {kFilm, at(0, 0, 1, 0), 1, at(0, 0, 1, 4)},
        {kPal, at(0, 0, 1, 0), -1, at(0, 0, 0, 96)},
        {kPal, at(0, 0, 1, 0), 1, at(0, 0, 1, 4)},
        {kPal, at(0, 0, 1, 1), -1, at(0, 0, 1, 0)},  // first shown on the frame at 1.04
        {kPal, at(0, 0, 1, 1), 0, at(0, 0, 1, 4)},
        {kPal, at(0, 0, 1, 1), 1, at(0, 0, 1, 8)},
        {kNtsc, at(0, 0, 1, 0), -1, at(0, 0, 0, 96)},
        {kNtsc, at(0, 0, 1, 0), 1, at(0, 0, 1, 3)},
        {kNtsc, at(0, 0, 2, 51), 0, at(0, 0, 2, 53)},
        {kNtsc, 0, -1, 0},
        {kPal, at(0, 0, 0, 2), -1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stepFrames(c.rate, c.time, c.steps), c.expected)
            << c.rate.numerator << "/" << c.rate.denominator << " " << c.time << " " << c.steps;
}

TEST(SnapToFrame, LeavesAWrittenFrameTimeAsItIs)
{
    for (const FrameRate rate : {kFilm, kPal, kNtsc})
        for (Timestamp time = 0; time < at(0, 10, 0, 0); time += 7 * kHundredth) {
            const Timestamp snapped = snapToFrame(rate, time);
            // Holds because the time is a whole hundredth: the frame starts at or after it, so
            // rounding that start down to a hundredth cannot pass below it.
            ASSERT_GE(snapped, time) << time;
            // The extra unit makes up for the fraction cut from the frame's length.
            ASSERT_LT(snapped - time, frameStart(rate, 1) + 1) << time;
            ASSERT_EQ(snapToFrame(rate, snapped), snapped) << time;
        }
}

TEST(FrameShownAt, TakesTheFrameAPausedPlayerReports)
{
    // Unlike frameAt, this takes the last frame already started, allowing half a millisecond
    // early. Film frame 40 starts at 16683333, so positions from about 16678333 count as it.
    const struct {
        FrameRate rate;
        Timestamp position;
        std::int64_t expected;
    } cases[] = {
        {kFilm, 2085416, 5},    // frame 5's exact time
        {kFilm, 2085420, 5},    // as mpv writes it: 0.208542
        {kFilm, 2090000, 5},    // as an mkv keeps it: 0.209, after the frame's time
        {kFilm, 16680000, 40},  // 1.668 for 1.668333: before the frame's time
        {kFilm, 16678400, 40},  // within half a millisecond before it still is
        {kFilm, 16678300, 39},  // further is inside the frame before
        {kFilm, 62562500, 150},
        {kNtsc, 50050000, 150},  // 5.005 exactly
        {kPal, 0, 0},
        {kPal, 14999999, 37},  // playing: the last frame started
        {kFilm, 10 * kHour, 863136},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frameShownAt(c.rate, c.position), c.expected)
            << c.rate.numerator << "/" << c.rate.denominator << " " << c.position;
    // Every frame's time, however a file rounded it, gives the frame back.
    for (const FrameRate rate : {kFilm, kPal, kNtsc, FrameRate{60000, 1001}})
        for (std::int64_t frame = 0; frame < 200000; frame += 101) {
            const Timestamp exact = frameStart(rate, frame);
            // Rounds to the nearest millisecond, as a container with such timestamps would:
            // 16683333 becomes 16680000, which is before the frame's start and needs the half
            // millisecond allowed.
            const Timestamp ms = (exact + 5000) / 10000 * 10000;
            ASSERT_EQ(frameShownAt(rate, exact), frame) << frame;
            ASSERT_EQ(frameShownAt(rate, ms), frame) << frame;
            // The full way from a paused position to a written subtitle time and back to the same
            // frame.
            ASSERT_EQ(frameAt(rate, frameTimeText(rate, frameShownAt(rate, ms))), frame) << frame;
        }
}

TEST(FrameSeekTime, LiesInsideTheFrameHoweverItsTimeWasRounded)
{
    // One millisecond past the frame's start at 2085416.
    EXPECT_EQ(frameSeekTime(kFilm, 5), 2095416);
    for (const FrameRate rate : {kFilm, kPal, kNtsc, FrameRate{60000, 1001}})
        for (std::int64_t frame = 0; frame < 200000; frame += 101) {
            const Timestamp seek = frameSeekTime(rate, frame);
            const Timestamp ms = (frameStart(rate, frame) + 5000) / 10000 * 10000;
            // A graph shows the frame whose interval holds the target, mpv the
            // first frame at or after the target less 5 ms.
            ASSERT_GE(seek, ms) << frame;
            // The 5000 units keep the target out of the half millisecond that frameShownAt already
            // counts as the next frame.
            ASSERT_LT(seek, frameStart(rate, frame + 1) - 5000) << frame;
            if (frame > 0) {
                // Strictly after, since a previous frame starting exactly at the lowered target
                // would be the one picked. Frame 0 has none before it.
                ASSERT_GT(seek - 50000, frameStart(rate, frame - 1)) << frame;
            }
        }
}

TEST(StandardFrameRate, TakesTheUsualRateWithinAFewHundredthsOfAPercent)
{
    // The tolerance has to stay well under 0.1 %, the gap between 24 and 24000/1001, or a measured
    // rate could match both. 25.01 is 0.04 % off and accepted. 12.5 is a valid rate to
    // parseFrameRate but near none of the usual ones.
    const struct {
        double fps;
        std::optional<FrameRate> expected;
    } cases[] = {
        {23.977940, kFilm},  // a remuxed mp4, as mpv measures it
        {29.971527, kNtsc},
        {23.976024, kFilm},
        {59.94, FrameRate{60000, 1001}},
        {24.0, FrameRate{24, 1}},
        {25.01, kPal},
        {49.99, FrameRate{50, 1}},
        {48.0, FrameRate{48, 1}},
        {60.02, FrameRate{60, 1}},
        {30.0, FrameRate{30, 1}},
        {25.02, std::nullopt},  // 0.08 % off
        {12.5, std::nullopt},
        {0.0, std::nullopt},
        {-25.0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rateText(standardFrameRate(c.fps)), rateText(c.expected)) << c.fps;
}
