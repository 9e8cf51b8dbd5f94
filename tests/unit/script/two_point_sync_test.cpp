// The linear re-timing through two points: exact at both points, rounded to
// hundredths between them, held at zero, and its refusals.
#include "script/two_point_sync.h"

#include <gtest/gtest.h>

namespace {

constexpr Timestamp h = kHundredth;  // times below are written in hundredths

TEST(TwoPointSync, LandsBothPointsExactlyAndRoundsTheLinesBetween)
{
    struct Case {
        TwoPointSync sync;
        Timestamp t, expected;
    };
    const Case cases[] = {
        // A plain offset: two seconds later everywhere.
        {{1000 * h, 1200 * h, 5000 * h, 5200 * h}, 3000 * h, 3200 * h},
        // Both points themselves.
        {{1000 * h, 1100 * h, 5000 * h, 5300 * h}, 1000 * h, 1100 * h},
        {{1000 * h, 1100 * h, 5000 * h, 5300 * h}, 5000 * h, 5300 * h},
        // 25 to 23.976 frames a second: a = 1.04271 (a script drifting late).
        {{0, 0, 100000 * h, 104271 * h}, 50000 * h, 52136 * h},  // 52135.5 rounds up
        {{0, 0, 100000 * h, 104271 * h}, 3 * h, 3 * h},          // 3.128 rounds down
        // Outside the points: the same line, on both sides.
        {{1000 * h, 1100 * h, 2000 * h, 2200 * h}, 3000 * h, 3300 * h},
        {{1000 * h, 1100 * h, 2000 * h, 2200 * h}, 500 * h, 550 * h},
        // Points given in the other order mean the same line.
        {{2000 * h, 2200 * h, 1000 * h, 1100 * h}, 500 * h, 550 * h},
        // Half a hundredth before zero rounds up to zero; further before, it is held there.
        {{100 * h, 0, 102 * h, 1 * h}, 99 * h, 0},
        {{100 * h, 0, 102 * h, 1 * h}, 90 * h, 0},
        // Before zero: held at zero.
        {{1000 * h, 100 * h, 2000 * h, 1100 * h}, 500 * h, 0},
        // Ten hours either way stay exact in 64 bits.
        {{0, 0, 359999 * h, 359998 * h}, 359999 * h, 359998 * h},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.sync(c.t), c.expected)
            << "from " << c.sync.firstOld << "->" << c.sync.firstNew << ", " << c.sync.secondOld
            << "->" << c.sync.secondNew << " at " << c.t;
}

TEST(TwoPointSync, RefusesEqualStartsAndTimeThatStopsOrRunsBack)
{
    using Fault = TwoPointSync::Fault;
    const std::pair<TwoPointSync, Fault> cases[] = {
        {{1000 * h, 1100 * h, 5000 * h, 5300 * h}, Fault::None},
        {{5000 * h, 5300 * h, 1000 * h, 1100 * h}, Fault::None},
        {{1000 * h, 1100 * h, 1000 * h, 5300 * h}, Fault::SameStart},
        {{1000 * h, 1100 * h, 5000 * h, 1100 * h}, Fault::Reversed},  // a = 0
        {{1000 * h, 5300 * h, 5000 * h, 1100 * h}, Fault::Reversed},  // a < 0
        {{5000 * h, 1100 * h, 1000 * h, 5300 * h}, Fault::Reversed},
        // Times closer than a hundredth are the same time to a script.
        {{1000 * h, 1100 * h, 1000 * h + h / 4, 5300 * h}, Fault::SameStart},
    };
    for (const auto &[sync, fault] : cases)
        EXPECT_EQ(sync.fault(), fault) << sync.firstOld << "->" << sync.firstNew << ", "
                                       << sync.secondOld << "->" << sync.secondNew;
}

}  // namespace
