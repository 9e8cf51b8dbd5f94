// The index of line times: blocks of lines under a tree of summaries.
#include "time_index.h"

#include <algorithm>
#include <limits>

namespace {

constexpr Timestamp kLowest = std::numeric_limits<Timestamp>::min();
constexpr Timestamp kHighest = std::numeric_limits<Timestamp>::max();

}  // namespace

void TimeIndex::clear()
{
    lines_.clear();
    tree_.clear();
    leaves_ = 0;
    stale_ = true;
}

void TimeIndex::append(LineSpan times)
{
    lines_.push_back(times);
    stale_ = true;
}

void TimeIndex::set(int line, LineSpan times)
{
    lines_[static_cast<std::size_t>(line)] = times;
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
    leaves_ = 1;
    while (leaves_ < blocks) leaves_ *= 2;
    tree_.assign(2 * leaves_, Summary{kHighest, kLowest, kLowest});
    for (std::size_t b = 0; b < blocks; ++b) tree_[leaves_ + b] = blockSummary(b);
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
    if (stale_) build();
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
        stack[depth++] = 2 * node + 1;
        stack[depth++] = 2 * node;
    }
    return -1;
}

int TimeIndex::covering(Timestamp t)
{
    return leftmost([t](const Summary &s) { return s.minStart <= t && t < s.maxEnd; },
                    [t](const LineSpan &l) { return l.start <= t && t < l.end; });
}

int TimeIndex::startingAfter(Timestamp t)
{
    return leftmost([t](const Summary &s) { return t < s.maxStart; },
                    [t](const LineSpan &l) { return t < l.start; });
}
