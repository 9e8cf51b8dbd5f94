// What one look of the play clock decides about a playing stretch.
#include "player/play_clock.h"

#include <gtest/gtest.h>

TEST(StepStretch, PausesAtTheStopAndLetsGoOfAPlayerThatLeftTheStretch)
{
    using player::StretchStep;
    constexpr Timestamp from = 10 * kSecond, stop = 20 * kSecond;
    const struct {
        Timestamp position;
        bool running;
        StretchStep expected;
    } cases[] = {
        {from, true, StretchStep::Wait},
        {stop - 1, true, StretchStep::Wait},
        {stop, true, StretchStep::Pause},
        {stop + kSecond, true, StretchStep::Pause},  // a late look still pauses
        {from - 50000, true, StretchStep::Wait},     // the frame mpv's seek to from shows
        {from - 50001, true, StretchStep::Over},     // looped, rewound or sought back
        {0, true, StretchStep::Over},
        {from + kSecond, false, StretchStep::Over},  // paused or stopped by someone else
        {stop, false, StretchStep::Over},
        {kNoTime, true, StretchStep::Over},  // the player does not answer
    };
    for (const auto &c : cases)
        EXPECT_EQ(player::stepStretch(c.position, c.running, from, stop), c.expected)
            << c.position << (c.running ? " running" : " not running");
}
