// The index of line times: blocks of lines under a tree of summaries.
#include "time_index.h"

#include <algorithm>
#include <limits>

namespace {

// Answers time questions over lines in file order, exactly even when they are unsorted. Appending,
// inserting and erasing only mark the tree stale, while replacing one line's times repairs its
// leaf and that leaf's ancestors. A question first rebuilds a stale tree, then looks around the
// last answer, and searches from the root only when that window proves nothing. Questions
// therefore change shared state, both tree and hint. Line numbers passed in are not checked, so
// callers must keep them in range.
constexpr Timestamp kLowest = std::numeric_limits<Timestamp>::min();
constexpr Timestamp kHighest = std::numeric_limits<Timestamp>::max();

}  // namespace

void TimeIndex::clear()
{
    lines_.clear();
    tree_.clear();
    leaves_ = 0;
    stale_ = true;
    rising_ = false;
    hint_ = -1;
}

void TimeIndex::append(LineSpan times)
{
    lines_.push_back(times);
    stale_ = true;
}

void TimeIndex::set(int line, LineSpan times)
{
    // Equal times return early, which also keeps rising_ and with it the quick path.
    if (lines_[static_cast<std::size_t>(line)] == times) return;
    lines_[static_cast<std::size_t>(line)] = times;
    rising_ = false;  // until the tree is made again
    // A stale tree may have no leaf for this block yet; the next question rebuilds it whole
    // anyway.
    if (!stale_) refreshBlock(static_cast<std::size_t>(line) / kBlock);
}

void TimeIndex::insert(int line, LineSpan times)
{
    lines_.insert(lines_.begin() + line, times);
    stale_ = true;
}

void TimeIndex::erase(int line)
{
    lines_.erase(lines_.begin() + line);
    stale_ = true;
}

TimeIndex::Summary TimeIndex::blockSummary(std::size_t block) const
{
    // Starting from the opposite extremes lets a block without timed lines leave its parent's
    // minima and maxima unchanged.
    Summary s{kHighest, kLowest, kLowest};
    const std::size_t first = block * kBlock;
    const std::size_t last = std::min(lines_.size(), first + kBlock);
    for (std::size_t i = first; i < last; ++i) {
        const LineSpan &l = lines_[i];
        if (!l.timed()) continue;
        s.minStart = std::min(s.minStart, l.start);
        s.maxStart = std::max(s.maxStart, l.start);
        s.maxEnd = std::max(s.maxEnd, l.end);
    }
    return s;
}

void TimeIndex::build()
{
    const std::size_t blocks = (lines_.size() + kBlock - 1) / kBlock;
    // A power of two puts all leaves on one level: 40 lines make 3 blocks, so 4 leaves and 8
    // slots, with slot 0 unused and the spare leaf left empty.
    leaves_ = 1;
    while (leaves_ < blocks) leaves_ *= 2;
    tree_.assign(2 * leaves_, Summary{kHighest, kLowest, kLowest});
    for (std::size_t b = 0; b < blocks; ++b) tree_[leaves_ + b] = blockSummary(b);
    rising_ = true;
    const LineSpan *previous = nullptr;
    for (const LineSpan &l : lines_) {
        if (!l.timed()) continue;
        // Equal times still count as rising. Untimed lines are skipped, so previous is the last
        // timed line, however far back.
        if (previous && (l.start < previous->start || l.end < previous->end)) rising_ = false;
        previous = &l;
    }
    // Counting down finishes both children before their parent. With a single leaf the loop does
    // not run.
    for (std::size_t node = leaves_ - 1; node >= 1; --node) {
        const Summary &l = tree_[2 * node], &r = tree_[2 * node + 1];
        tree_[node] = {std::min(l.minStart, r.minStart), std::max(l.maxStart, r.maxStart),
                       std::max(l.maxEnd, r.maxEnd)};
    }
    stale_ = false;
}

void TimeIndex::refreshBlock(std::size_t block)
{
    std::size_t node = leaves_ + block;
    tree_[node] = blockSummary(block);
    for (node /= 2; node >= 1; node /= 2) {
        const Summary &l = tree_[2 * node], &r = tree_[2 * node + 1];
        tree_[node] = {std::min(l.minStart, r.minStart), std::max(l.maxStart, r.maxStart),
                       std::max(l.maxEnd, r.maxEnd)};
    }
}

template <typename Wanted, typename Accepts>
int TimeIndex::leftmost(Wanted wanted, Accepts accepts)
{
    if (lines_.empty()) return -1;
    // Depth first, left before right: the first accepted line in file order.
    // A node is entered only when its summary allows an answer below it.
    std::size_t stack[64];
    int depth = 0;
    stack[depth++] = 1;
    while (depth > 0) {
        const std::size_t node = stack[--depth];
        if (!wanted(tree_[node])) continue;
        if (node >= leaves_) {
            const std::size_t first = (node - leaves_) * kBlock;
            const std::size_t last = std::min(lines_.size(), first + kBlock);
            for (std::size_t i = first; i < last; ++i)
                if (lines_[i].timed() && accepts(lines_[i])) return static_cast<int>(i);
            continue;
        }
        // The right child goes in first so that the left one is popped first.
        stack[depth++] = 2 * node + 1;
        stack[depth++] = 2 * node;
    }
    return -1;
}

int TimeIndex::nearby(bool byEnd, Timestamp t) const
{
    constexpr int kReach = 32;
    const int n = size();
    if (!rising_ || hint_ < 0 || hint_ >= n) return kFar;
    const int first = std::max(0, hint_ - kReach), last = std::min(n, hint_ + kReach);
    bool timedBefore = false;  // a timed line of the window before the one found
    for (int i = first; i < last; ++i) {
        const LineSpan &l = lines_[static_cast<std::size_t>(i)];
        if (!l.timed()) continue;
        // The lines before a timed line at or below t are at or below it too.
        if ((byEnd ? l.end : l.start) > t) return first == 0 || timedBefore ? i : kFar;
        timedBefore = true;
    }
    // Nothing here is past t, which settles the question only if the window reaches the file's
    // end.
    return last == n && (first == 0 || timedBefore) ? -1 : kFar;
}

int TimeIndex::covering(Timestamp t)
{
    // This must come before nearby, which relies on the rising_ that build works out.
    if (stale_) build();
    int line = nearby(true, t);
    if (line != kFar) {
        // The first line to end after t shows at t if it has begun; no later
        // line has begun before it.
        if (line >= 0 && lines_[static_cast<std::size_t>(line)].start > t) line = -1;
    } else {
        line = leftmost([t](const Summary &s) { return s.minStart <= t && t < s.maxEnd; },
                        [t](const LineSpan &l) { return l.start <= t && t < l.end; });
    }
    if (line >= 0) hint_ = line;
    return line;
}

int TimeIndex::startingAfter(Timestamp t)
{
    if (stale_) build();
    int line = nearby(false, t);
    // Here the summary is exact: maxStart belongs to a real line, so an admitted node always holds
    // an answer.
    if (line == kFar)
        line = leftmost([t](const Summary &s) { return t < s.maxStart; },
                        [t](const LineSpan &l) { return t < l.start; });
    // A result of -1 leaves the old hint in place for the next question.
    if (line >= 0) hint_ = line;
    return line;
}
