// The timing pass's rules: each step on its own at its edges, then the order
// of the steps together.
#include "script/timing_pass.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr Timestamp h = kHundredth;  // times below are written in hundredths

// Lines written as {start, end} in hundredths; style "A" unless given.
struct L {
    Timestamp start, end;
    std::string style = "A";
    bool inScope = true;
};

std::vector<PassLine> linesOf(std::initializer_list<L> list)
{
    std::vector<PassLine> out;
    for (const L &l : list) out.push_back({l.start * h, l.end * h, l.style, l.inScope});
    return out;
}

std::string shown(const std::vector<PassLine> &lines)
{
    std::ostringstream out;
    for (const PassLine &l : lines) out << l.start / h << "-" << l.end / h << " ";
    return out.str();
}

struct Case {
    const char *name;
    std::vector<PassLine> lines;
    PassSettings settings;
    std::string expected;  // as shown() writes the lines
};

void check(const std::vector<Case> &cases, std::span<const Keyframe> cuts = {})
{
    for (Case c : cases) {
        runTimingPass(c.lines, c.settings, cuts);
        EXPECT_EQ(shown(c.lines), c.expected) << c.name;
    }
}

TEST(TimingPass, LeadsStopAtTheNeighboursOfTheSameStyle)
{
    const PassSettings in{.leadIn = 20 * h}, out{.leadOut = 30 * h};
    check({
        {"lead-in in full", linesOf({{100, 200}, {300, 400}}), in, "80-200 280-400 "},
        {"lead-in stopped by the previous end", linesOf({{100, 200}, {210, 300}}), in,
         "80-200 200-300 "},
        {"an overlapping previous line: no lead-in", linesOf({{100, 250}, {200, 300}}), in,
         "80-250 200-300 "},
        {"lead-in held at zero", linesOf({{10, 100}}), in, "0-100 "},
        {"another style does not stop it", linesOf({{100, 200}, {210, 300, "B"}}), in,
         "80-200 190-300 "},
        {"a line out of scope still stops it", linesOf({{100, 200, "A", false}, {210, 300}}), in,
         "100-200 200-300 "},
        {"lead-out stopped by the next start", linesOf({{100, 200}, {220, 300}}), out,
         "100-220 220-330 "},
        {"lead-out held at the last time", linesOf({{100, 3599990}}), out, "100-3599999 "},
        {"a reversed line is left alone", linesOf({{300, 200}}), in, "300-200 "},
    });
    // Lead-out stops at the next start as lead-in left it: no overlap made.
    check({{"both leads close the gap between them", linesOf({{100, 200}, {240, 300}}),
            PassSettings{.leadIn = 30 * h, .leadOut = 30 * h}, "70-210 210-330 "}});
}

TEST(TimingPass, ChainsGapsBelowTheThresholdOnly)
{
    const PassSettings chain{.chainBelow = 50 * h};
    check({
        {"a gap under it closes", linesOf({{100, 200}, {249, 300}}), chain, "100-249 249-300 "},
        {"a gap of it stays", linesOf({{100, 200}, {250, 300}}), chain, "100-200 250-300 "},
        {"touching and overlapping lines stay", linesOf({{100, 200}, {200, 300}, {290, 400}}),
         chain, "100-200 200-300 290-400 "},
        {"the next line of the same style", linesOf({{100, 200}, {210, 300, "B"}, {220, 300}}),
         chain, "100-220 210-300 220-300 "},
        // A reversed line would stay reversed: that line alone is left, the next still chains.
        {"a line it would reverse is refused", linesOf({{500, 200}, {210, 300}, {320, 400}}), chain,
         "500-200 210-320 320-400 "},
        {"a line out of scope keeps its end", linesOf({{100, 200, "A", false}, {210, 300}}), chain,
         "100-200 210-300 "},
    });
}

TEST(TimingPass, SnapsStartsOntoCutsAndEndsToTheFrameBefore)
{
    // Cuts at 10.00 and 20.00 s at 25 frames a second: a start there is the
    // cut's own time, an end the frame before it (40 ms earlier, the midpoint).
    const Keyframe cuts[] = {{1000 * h, 1000 * h, 998 * h}, {2000 * h, 2000 * h, 1998 * h}};
    const PassSettings starts{.startBefore = 20 * h, .startAfter = 10 * h};
    const PassSettings ends{.endBefore = 20 * h, .endAfter = 10 * h};
    check(
        {
            {"a start the full distance before", linesOf({{980, 1500}}), starts, "1000-1500 "},
            {"a hundredth more before", linesOf({{979, 1500}}), starts, "979-1500 "},
            {"a start the full distance after", linesOf({{1010, 1500}}), starts, "1000-1500 "},
            {"a hundredth more after", linesOf({{1011, 1500}}), starts, "1011-1500 "},
            {"an end the full distance before", linesOf({{500, 1980}}), ends, "500-1998 "},
            {"a hundredth more before", linesOf({{500, 1979}}), ends, "500-1979 "},
            {"an end the full distance after", linesOf({{500, 2010}}), ends, "500-1998 "},
            {"a hundredth more after", linesOf({{500, 2011}}), ends, "500-2011 "},
            {"only one side set", linesOf({{1005, 1500}}), PassSettings{.startBefore = 20 * h},
             "1005-1500 "},
            {"the nearer cut wins", linesOf({{1000, 1990}}),
             PassSettings{.endBefore = 1000 * h, .endAfter = 1000 * h}, "1000-1998 "},
            {"an end that would come before the start stays", linesOf({{1999, 2005}}), ends,
             "1999-2005 "},
            {"a start that would pass the end stays", linesOf({{995, 999}}),
             PassSettings{.startBefore = 10 * h, .startAfter = 10 * h}, "995-999 "},
        },
        cuts);
}

TEST(TimingPass, RunsLeadsThenChainsThenSnaps)
{
    const Keyframe cuts[] = {{1000 * h, 1000 * h, 998 * h}};
    // Lead-out takes the first line's end from 960 to 970; the gap of 20 to
    // the second line is chained to 990, which snapping then takes onto the
    // frame before the cut, and the second line's start onto the cut.
    std::vector<PassLine> lines = linesOf({{500, 960}, {990, 1500}});
    runTimingPass(lines,
                  {.leadOut = 10 * h,
                   .chainBelow = 30 * h,
                   .startBefore = 20 * h,
                   .endBefore = 20 * h,
                   .endAfter = 20 * h},
                  cuts);
    EXPECT_EQ(shown(lines), "500-998 1000-1510 ");
}

}  // namespace
