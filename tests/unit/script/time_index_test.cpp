/*
 * Checks an index of line times, kept up to date edit by edit, against two plain loops over a
 * vector that serve as the reference. A small table first pins the edge cases with answers written
 * by hand. Two seeded random tests then build a vector and an index from the same spans and
 * compare their answers at many times. Both answers are positions in the file, so each edit must
 * reach the vector and the index at the same place.
 */
#include "script/time_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The answers of a walk from the top, for the index to match.
int walkCovering(const std::vector<LineSpan> &lines, Timestamp t)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].timed() && lines[i].start <= t && t < lines[i].end) return static_cast<int>(i);
    return -1;
}

// The comparison is strict, so a line starting exactly at t does not count. The first match in
// file order is returned even if a later line starts sooner: for starts 7, 1, 4 and t = 3 the
// answer is 0.
int walkStartingAfter(const std::vector<LineSpan> &lines, Timestamp t)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].timed() && t < lines[i].start) return static_cast<int>(i);
    return -1;
}

TEST(TimeIndex, AnswersAsAWalkFromTheTopDoes)
{
    const LineSpan none{};
    struct Case {
        const char *what;
        std::vector<LineSpan> lines;
        Timestamp t;
        int covering, after;
    };
    const Case cases[] = {
        {"empty", {}, 5, -1, -1},
        {"at a start", {{1, 2}, {3, 4}}, 3, 1, -1},
        {"at an end: the next start", {{1, 2}, {3, 4}}, 2, -1, 1},
        {"overlap: the first in the file", {{1, 9}, {3, 4}}, 3, 0, -1},
        {"unsorted: the first to start later, not the nearest", {{7, 8}, {1, 2}, {4, 5}}, 3, -1, 0},
        {"untimed lines are passed over", {none, {2, 3}, none}, 2, 1, -1},
        {"a line ending before it starts covers nothing", {{5, 1}, {6, 7}}, 3, -1, 0},
        {"before every line", {{5, 6}}, -1, -1, 0},
        {"past every line", {{5, 6}}, 60, -1, -1},
    };
    for (const Case &c : cases) {
        TimeIndex index;
        for (const LineSpan &l : c.lines) index.append(l);
        EXPECT_EQ(index.covering(c.t), c.covering) << c.what;
        EXPECT_EQ(index.startingAfter(c.t), c.after) << c.what;
    }
}

// Long scripts, sorted, nearly sorted and shuffled, changed line by line, lines
// inserted and removed, with questions in between: always the walk's answer.
TEST(TimeIndex, KeepsTheWalksAnswersThroughChanges)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1; n must be above zero, or the remainder divides by zero.
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        auto span = [&](int i) -> LineSpan {
            if (below(6) == 0) return {};
            // Seeds divisible by 3 scatter the starts. The others build a sorted script: line i
            // starts at 3i to 3i + 3, so neighbours can tie but not swap, while the random lengths
            // still leave the ends out of order.
            const Timestamp start = seed % 3 == 0 ? below(400) : i * 3 + below(4);
            return {start, start + below(12)};
        };
        std::vector<LineSpan> lines;
        TimeIndex index;
        const int n = 1 + below(700);
        for (int i = 0; i < n; ++i) {
            lines.push_back(span(i));
            index.append(lines.back());
        }
        for (int op = 0; op < 400; ++op) {
            const int size = static_cast<int>(lines.size());
            switch (below(5)) {
            case 0: {
                // The extra one allows insertion after the last line, and into a script that
                // erasing has emptied.
                const int at = below(size + 1);
                lines.insert(lines.begin() + at, span(at));
                // The span is read back from the vector because a second call of span() would draw
                // other numbers.
                index.insert(at, lines[static_cast<std::size_t>(at)]);
                break;
            }
            case 1:
                if (size > 0) {
                    const int at = below(size);
                    lines.erase(lines.begin() + at);
                    index.erase(at);
                }
                break;
            case 2:
                if (size > 0) {
                    const int at = below(size);
                    lines[static_cast<std::size_t>(at)] = span(at);
                    index.set(at, lines[static_cast<std::size_t>(at)]);
                }
                break;
            default: {
                // Runs from -1 to 2198. The script as first built ends by 2111 (699 * 3 + 3 + 11),
                // so some questions fall past it.
                const Timestamp t = below(2200) - 1;
                ASSERT_EQ(index.covering(t), walkCovering(lines, t))
                    << "seed " << seed << " t " << t;
                ASSERT_EQ(index.startingAfter(t), walkStartingAfter(lines, t))
                    << "seed " << seed << " t " << t;
            }
            }
            ASSERT_EQ(index.size(), static_cast<int>(lines.size()));
        }
    }
}

// A rising script (starts and ends both in file order, with overlaps, ties
// and untimed lines), asked as playback asks, near the last answer, and far
// from it: the walk's answers.
TEST(TimeIndex, AnswersARisingScriptNearTheLastAnswerAsAWalkDoes)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        std::vector<LineSpan> lines;
        TimeIndex index;
        Timestamp start = 0, end = 0;
        for (int i = 0, n = 1 + below(500); i < n; ++i) {
            LineSpan l{};
            if (below(5) != 0) {
                start += below(4);
                // Taking the larger value keeps the ends from falling: after {10, 12}, a start of
                // 11 and a step of 2 give {11, 14}. Untimed lines leave both running values alone.
                end = std::max(end, start) + below(4);
                l = {start, end};
            }
            lines.push_back(l);
            index.append(l);
        }
        Timestamp t = -1;
        for (int q = 0; q < 600; ++q) {
            // About one question in ten jumps anywhere from -1 to one past the last end; the
            // others stay or move on by 1 or 2.
            t = below(10) == 0 ? below(static_cast<int>(end) + 3) - 1 : t + below(3);
            ASSERT_EQ(index.covering(t), walkCovering(lines, t)) << "seed " << seed << " t " << t;
            ASSERT_EQ(index.startingAfter(t), walkStartingAfter(lines, t))
                << "seed " << seed << " t " << t;
        }
    }
}

}  // namespace
