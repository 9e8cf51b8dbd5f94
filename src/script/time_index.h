// The times of a script's lines in file order, answering the two questions a
// follow step asks: the first line shown at a time, and, when none is, the
// first line that starts after it. The answers are those of a walk from the
// top of the file, for any order of lines, sorted or not.
#pragma once

#include "timestamp.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One line's times as the index keeps them: both kNoTime unless the line is a dialogue line whose two
// times read.
struct LineSpan {
    Timestamp start = kNoTime;
    Timestamp end = kNoTime;

    bool timed() const { return start != kNoTime && end != kNoTime; }
    friend bool operator==(const LineSpan &, const LineSpan &) = default;
};

// The lines sit in blocks under a tree of summaries (the smallest start, the
// largest start and end of a timed line below), so a question goes down one
// path for a script sorted by start time, overlaps and all, and is still
// exact on any other. Changing a line costs the path; inserting or removing
// one moves the lines after it and has the tree made again at the next question.
// Where the timed lines' starts and ends both rise in file order (a script as
// a timing tool saves it), a question near the last answer, as playback asks
// them, is answered from the few lines around it.
class TimeIndex {
public:
    void clear();
    void reserve(std::size_t lines) { lines_.reserve(lines); }
    void append(LineSpan times);
    int size() const { return static_cast<int>(lines_.size()); }
    const LineSpan &operator[](int line) const { return lines_[static_cast<std::size_t>(line)]; }

    void set(int line, LineSpan times);
    void insert(int line, LineSpan times);  // before line (size(): at the end)
    void erase(int line);

    // The first line in file order with start <= t < end; -1 for none.
    int covering(Timestamp t);
    // The first line in file order that starts after t; -1 for none.
    int startingAfter(Timestamp t);

private:
    struct Summary {
        Timestamp minStart, maxStart, maxEnd;
    };
    static constexpr int kBlock = 16;  // lines per leaf: a short scan, a small tree

    void build();
    Summary blockSummary(std::size_t block) const;
    void refreshBlock(std::size_t block);
    template <typename Wanted, typename Accepts>
    int leftmost(Wanted wanted, Accepts accepts);
    // On a rising script, the first timed line whose end (or start) is past
    // t, found near the last answer; -1 for none, kFar when not near it.
    static constexpr int kFar = -2;
    int nearby(bool byEnd, Timestamp t) const;

    std::vector<LineSpan> lines_;
    std::vector<Summary> tree_;  // heap order, node 1 the root; leaves_ leaves from leaves_
    std::size_t leaves_ = 0;
    bool stale_ = true;    // tree_ does not describe lines_
    bool rising_ = false;  // the timed lines' starts and ends rise in file order
    int hint_ = -1;        // the last answer
};
