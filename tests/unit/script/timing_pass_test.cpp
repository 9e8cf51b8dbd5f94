// The timing pass's rules: each step on its own at its edges, the cuts no
// step may carry a time across, and the reasons the preview shows.
#include "script/timing_pass.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr Timestamp h = kHundredth;  // times below are written in hundredths

// Lines written as {start, end} in hundredths, numbered in the order written.
struct L {
    Timestamp start, end;
    bool inScope = true;
    bool ticked = true;
};
// Fills the third member of L, so {100, 200, out} is a line outside the scope that is still
// ticked.
constexpr bool out = false;

// Fills only the old times, the number and the two flags. The new times that shown() prints are
// there to read only after runTimingPass has run.
std::vector<PassLine> linesOf(std::initializer_list<L> list)
{
    std::vector<PassLine> lines;
    int number = 0;
    for (const L &l : list) {
        PassLine line;
        line.oldStart = l.start * h;
        line.oldEnd = l.end * h;
        line.number = number++;
        line.inScope = l.inScope;
        line.ticked = l.ticked;
        lines.push_back(line);
    }
    return lines;
}

// Prints the new times in the vector's order, which the pass keeps even when the lines are not in
// time order. The division drops what is below a hundredth, so a time slightly off the grid would
// look the same here.
std::string shown(const std::vector<PassLine> &lines)
{
    std::ostringstream text;
    for (const PassLine &l : lines) text << l.start / h << "-" << l.end / h << " ";
    return text.str();
}

struct Case {
    const char *name;
    std::vector<PassLine> lines;
    // A step whose fields a case leaves out does not act, which lets each row try one step alone.
    PassSettings settings;
    std::string expected;  // as shown() writes the lines
};

// Without cuts, only neighbouring lines and the ends of the time range can stop a move.
void check(const std::vector<Case> &cases, std::span<const Keyframe> cuts = {})
{
    // Each case is copied because runTimingPass writes its results into the lines, and the table
    // is const.
    for (Case c : cases) {
        runTimingPass(c.lines, c.settings, cuts);
        EXPECT_EQ(shown(c.lines), c.expected) << c.name;
    }
}

// A neighbour stops a lead only if it does not already overlap the line: with a previous end at
// 250, a start at 200 still moves to 180. Lead-in runs before lead-out. In "both leads meet" the
// second start goes from 240 to 210, then the first end, which wants 230, stops at 210.
TEST(TimingPass, LeadsStopAtTheNeighboursInTimeOrderAndMakeNoOverlap)
{
    const PassSettings in{.leadIn = 20 * h}, outward{.leadOut = 30 * h};
    check({
        {"lead-in in full", linesOf({{100, 200}, {300, 400}}), in, "80-200 280-400 "},
        {"lead-in stopped by the previous end", linesOf({{100, 200}, {210, 300}}), in,
         "80-200 200-300 "},
        {"lead-in just reaching the previous end", linesOf({{100, 200}, {220, 300}}), in,
         "80-200 200-300 "},
        {"an overlapping earlier line does not stop it", linesOf({{100, 250}, {200, 300}}), in,
         "80-250 180-300 "},
        {"held at zero: as much as fits", linesOf({{10, 100}}), in, "0-100 "},
        {"a line out of scope stops it and keeps its times",
         linesOf({{100, 200, out}, {210, 300}}), in, "100-200 200-300 "},
        {"an unticked line stops nothing and keeps its times",
         linesOf({{100, 200, true, false}, {210, 300}}), in, "100-200 190-300 "},
        {"lines in time order, written in file order", linesOf({{210, 300}, {100, 200}}), in,
         "200-300 80-200 "},
        {"lead-out stopped by the next start", linesOf({{100, 200}, {220, 300}}), outward,
         "100-220 220-330 "},
        {"an overlapping later line does not stop it", linesOf({{100, 200}, {150, 300}}),
         outward, "100-230 150-330 "},
        {"lead-out held at the last time", linesOf({{100, 3599990}}), outward, "100-3599999 "},
        {"a line that ends before it starts is left alone and stops nothing",
         linesOf({{300, 200}, {100, 190}}), outward, "300-200 100-220 "},
        // Lead-out stops at the next start as lead-in left it.
        {"both leads meet", linesOf({{100, 200}, {240, 300}}),
         PassSettings{.leadIn = 30 * h, .leadOut = 30 * h}, "70-210 210-330 "},
    });
}

// The two times meet at end + (start - end) * bias / 100, and the minimum gap is shared out around
// that point by the same bias. For 200 and 220 at bias 50 the point is 210, and a gap of 8 gives
// 206 and 214. For the overlap of 230 and 220 the point is 225, giving 221 and 229. Where the new
// start would pass its own line's end, as 238 would pass 228, both lines keep their times.
TEST(TimingPass, ClosesGapsAndOverlapsAtTheBiasLeavingTheMinimumGap)
{
    // The limit of 50 is inclusive: a gap of 50 closes and one of 51 stays. A gap below the
    // minimum is widened by the same step, so 200 and 203 become 200 and 208.
    auto gap = [](int bias, Timestamp minGap) {
        return PassSettings{.closeGap = 50 * h, .bias = bias, .minGap = minGap * h};
    };
    // The limit here is 20, also inclusive. closeGap stays unset, so only overlapping lines are
    // touched.
    auto overlap = [](int bias, Timestamp minGap) {
        return PassSettings{.closeOverlap = 20 * h, .bias = bias, .minGap = minGap * h};
    };
    // Two frames at 25 a second: 8 hundredths.
    check({
        {"gap, bias 0", linesOf({{100, 200}, {220, 300}}), gap(0, 0), "100-200 200-300 "},
        {"gap, bias 50", linesOf({{100, 200}, {220, 300}}), gap(50, 0), "100-210 210-300 "},
        {"gap, bias 100", linesOf({{100, 200}, {220, 300}}), gap(100, 0), "100-220 220-300 "},
        {"gap, bias 0, two frames", linesOf({{100, 200}, {220, 300}}), gap(0, 8),
         "100-200 208-300 "},
        {"gap, bias 50, two frames", linesOf({{100, 200}, {220, 300}}), gap(50, 8),
         "100-206 214-300 "},
        {"gap, bias 100, two frames", linesOf({{100, 200}, {220, 300}}), gap(100, 8),
         "100-212 220-300 "},
        {"overlap, bias 0, two frames", linesOf({{100, 230}, {220, 300}}), overlap(0, 8),
         "100-230 238-300 "},
        {"overlap, bias 50, two frames", linesOf({{100, 230}, {220, 300}}), overlap(50, 8),
         "100-221 229-300 "},
        {"overlap, bias 100, two frames", linesOf({{100, 230}, {220, 300}}), overlap(100, 8),
         "100-212 220-300 "},
        {"a gap of the limit closes", linesOf({{100, 200}, {250, 300}}), gap(0, 0),
         "100-200 200-300 "},
        {"a hundredth more stays", linesOf({{100, 200}, {251, 300}}), gap(0, 0),
         "100-200 251-300 "},
        {"an overlap of the limit closes", linesOf({{100, 220}, {200, 300}}), overlap(0, 0),
         "100-220 220-300 "},
        {"a hundredth more stays", linesOf({{100, 221}, {200, 300}}), overlap(0, 0),
         "100-221 200-300 "},
        {"overlaps are left without their step", linesOf({{100, 230}, {220, 300}}), gap(0, 0),
         "100-230 220-300 "},
        {"too close for the minimum gap: apart", linesOf({{100, 200}, {203, 300}}), gap(0, 8),
         "100-200 208-300 "},
        {"touching lines with no minimum stay", linesOf({{100, 200}, {200, 300}}), gap(50, 0),
         "100-200 200-300 "},
        {"a line out of scope: its neighbour takes the move",
         linesOf({{100, 200, out}, {220, 300}}), gap(100, 0), "100-200 200-300 "},
        {"a line it would reverse is left alone", linesOf({{100, 230}, {225, 228}}),
         overlap(0, 8), "100-230 225-228 "},
        {"an unticked line between is no neighbour",
         linesOf({{100, 200}, {205, 210, true, false}, {220, 300}}), gap(0, 0),
         "100-200 205-210 200-300 "},
    });
}

// Cuts at 10.00 and 20.00 s at 25 frames a second; an end goes onto the cut
// (its last frame the one before), or two frames before it when asked.
constexpr Keyframe kCuts[] = {{1000 * h, 1000 * h, 1000 * h}, {2000 * h, 2000 * h, 2000 * h}};
// Only the third time differs from kCuts. It is where an end lands: 1000 less two frames of 4
// hundredths is 992.
constexpr Keyframe kCutsEndGap[] = {{1000 * h, 1000 * h, 992 * h}, {2000 * h, 2000 * h, 1992 * h}};

// A snap is dropped when it would reverse its line or run into a neighbour: 1008 may not go to
// 1000 while the line before ends at 1005. Two lines that touch at 1005 may both move, since they
// still touch at 1000. With two cuts in reach the distance decides: 1990 is 990 from one and 10
// from the other, so it goes to 2000.
TEST(TimingPass, SnapsTimesWithinTheZonesOfACut)
{
    // "Before" means the time lies ahead of the cut and moves later to reach it. The two distances
    // differ, so a mix-up of the sides would show.
    const PassSettings starts{.startBefore = 20 * h, .startAfter = 10 * h};
    const PassSettings ends{.endBefore = 20 * h, .endAfter = 10 * h};
    check(
        {
            {"a start the full distance before", linesOf({{980, 1500}}), starts, "1000-1500 "},
            {"a hundredth more before", linesOf({{979, 1500}}), starts, "979-1500 "},
            {"a start the full distance after", linesOf({{1010, 1500}}), starts, "1000-1500 "},
            {"a hundredth more after", linesOf({{1011, 1500}}), starts, "1011-1500 "},
            {"an end the full distance before", linesOf({{500, 1980}}), ends, "500-2000 "},
            {"a hundredth more before", linesOf({{500, 1979}}), ends, "500-1979 "},
            {"an end the full distance after", linesOf({{500, 2010}}), ends, "500-2000 "},
            {"a hundredth more after", linesOf({{500, 2011}}), ends, "500-2011 "},
            {"only one side set", linesOf({{1005, 1500}}), PassSettings{.startBefore = 20 * h},
             "1005-1500 "},
            {"the nearer cut wins", linesOf({{1000, 1990}}),
             PassSettings{.endBefore = 1000 * h, .endAfter = 1000 * h}, "1000-2000 "},
            {"an end that would come before the start stays", linesOf({{2005, 2008}}), ends,
             "2005-2008 "},
            {"a start that would not come before the end stays", linesOf({{995, 999}}),
             PassSettings{.startBefore = 10 * h}, "995-999 "},
            {"a start is not snapped into the line before it", linesOf({{500, 1005}, {1008, 1500}}),
             starts, "500-1005 1008-1500 "},
            {"two lines meeting near a cut meet on it", linesOf({{500, 1005}, {1005, 1500}}),
             PassSettings{.startAfter = 10 * h, .endAfter = 10 * h}, "500-1000 1000-1500 "},
            {"an end is not snapped into the line after it", linesOf({{500, 985}, {990, 1500}}),
             ends, "500-985 990-1500 "},
        },
        kCuts);
    // The zone is measured from the cut itself, not from where the end lands: 1005 is 13 past 992,
    // more than endAfter allows, but only 5 past the cut, so it snaps.
    check({{"an end two frames before the cut", linesOf({{500, 1005}}), ends, "500-992 "},
           {"from before it too", linesOf({{500, 985}}), ends, "500-992 "}},
          kCutsEndGap);
}

// A cut shortens a move but does not cancel it. An end at 980 with a lead of 30 wants 1010 and
// gets 1000. Closing the gap from 990 to 1020 at bias 100 takes the end only to 1000, and the rest
// of the gap stays open.
TEST(TimingPass, CarriesNoTimeAcrossACut)
{
    const PassSettings lead{.leadIn = 30 * h, .leadOut = 30 * h};
    check(
        {
            {"a lead-out stopped at the cut", linesOf({{500, 980}}), lead, "470-1000 "},
            {"an end on the cut stays there", linesOf({{500, 1000}}), lead, "470-1000 "},
            {"a lead-in stopped at the cut", linesOf({{1010, 1500}}), lead, "1000-1530 "},
            {"a start on the cut stays there", linesOf({{1000, 1500}}), lead, "1000-1530 "},
            {"a gap closed forwards stops at the cut", linesOf({{500, 990}, {1020, 1500}}),
             PassSettings{.closeGap = 50 * h, .bias = 100}, "500-1000 1020-1500 "},
            {"a gap closed backwards stops at the cut", linesOf({{500, 990}, {1020, 1500}}),
             PassSettings{.closeGap = 50 * h, .bias = 0}, "500-990 1000-1500 "},
        },
        kCuts);
    // The barrier for an end is the cut's third time, 992. An end at 995 is already beyond it, and
    // the lead-out neither pushes it on nor pulls it back.
    check({{"a lead-out stopped two frames before the cut", linesOf({{500, 980}}), lead,
            "470-992 "},
           {"an end already past that point stays", linesOf({{500, 995}}), lead, "470-995 "}},
          kCutsEndGap);
}

TEST(TimingPass, NamesWhatMovedEachTimeAndPutsTimesOnHundredths)
{
    // The second line starts 30 after the first ends, more than the closeGap of 20 below. Only
    // after the lead-in, at about 209, is the gap small enough to close, so the row also fixes the
    // order of the steps.
    std::vector<PassLine> lines = linesOf({{100, 200}, {230, 400}, {1030, 1200}, {1300, 1400}});
    // A lead-in of five frames at 23.976 is no whole number of hundredths.
    const Timestamp fiveFrames = 2085417;
    // The lead-in is about 20.85 hundredths, so 100 becomes 79.15 and is written as 79. The third
    // start reaches about 1009 and then snaps to the cut at 1000.
    runTimingPass(lines,
                  {.leadIn = fiveFrames, .closeGap = 20 * h, .closeOverlap = 20 * h, .bias = 0,
                   .startAfter = 30 * h},
                  kCuts);
    EXPECT_EQ(shown(lines), "79-200 200-400 1000-1200 1279-1400 ");
    EXPECT_EQ(lines[0].startMoves, ReasonLeadIn);
    EXPECT_EQ(lines[0].endMoves, 0);
    // Reasons are bits that add up: each step that moved the time leaves its own.
    EXPECT_EQ(lines[1].startMoves, ReasonLeadIn | ReasonGap);
    EXPECT_EQ(lines[2].startMoves, ReasonLeadIn | ReasonCut);
    EXPECT_EQ(lines[3].startMoves, ReasonLeadIn);

    // A time that comes back where it was carries no reason.
    lines = linesOf({{100, 200}, {200, 300}});
    // The lines touch at 200, and at bias 0 the meeting point is that same 200.
    runTimingPass(lines, {.closeGap = 20 * h, .bias = 0}, {});
    EXPECT_FALSE(lines[1].changed());
    EXPECT_EQ(lines[1].startMoves, 0);
}

TEST(TimingPass, SortsByStartThenByFileOrder)
{
    std::vector<PassLine> lines = linesOf({{300, 400}, {100, 200}, {300, 350}, {100, 150}});
    // Only the old times are filled in at this point, so the order rests on them.
    sortByStart(lines);
    std::vector<int> numbers;
    for (const PassLine &l : lines) numbers.push_back(l.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 0, 2}));
}

}  // namespace
