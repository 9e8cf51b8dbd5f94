// The timing pass: each step over all lines before the next, over the lines
// in time order, as timers know it from the tools that do the same. Times are
// worked in 100 ns units (a frame is no whole hundredth) and put on whole
// hundredths at the end; that rounding keeps every order between two times,
// so no overlap or crossing can come from it.
#include "timing_pass.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>

namespace {

bool startsBefore(const PassLine &a, const PassLine &b)
{
    return a.oldStart != b.oldStart ? a.oldStart < b.oldStart : a.number < b.number;
}

Timestamp hundredths(Timestamp t) { return (t + kHundredth / 2) / kHundredth * kHundredth; }

// The cuts a moving time must not cross.
class CutGuard {
public:
    explicit CutGuard(std::span<const Keyframe> cuts) : cuts_(cuts) {}

    // An end moving later from `from` to `to` stops at the first cut at or
    // after `from` (at its end time, or where it was when that is later).
    Timestamp end(Timestamp from, Timestamp to) const
    {
        auto it = std::lower_bound(cuts_.begin(), cuts_.end(), from,
                                   [](const Keyframe &k, Timestamp v) { return k.at < v; });
        if (it == cuts_.end() || it->at >= to) return to;
        return std::max(from, it->end);
    }
    // A start moving earlier from `from` to `to` stops at the last cut at or before `from`.
    Timestamp start(Timestamp from, Timestamp to) const
    {
        auto it = std::upper_bound(cuts_.begin(), cuts_.end(), from,
                                   [](Timestamp v, const Keyframe &k) { return v < k.at; });
        if (it == cuts_.begin()) return to;
        --it;
        return it->at > to ? std::min(from, it->start) : to;
    }

private:
    std::span<const Keyframe> cuts_;
};

void moveStart(PassLine &line, Timestamp to, PassReason why)
{
    if (to == line.start) return;
    line.start = to;
    line.startMoves |= why;
}

void moveEnd(PassLine &line, Timestamp to, PassReason why)
{
    if (to == line.end) return;
    line.end = to;
    line.endMoves |= why;
}

// Each start moves back by amount, but not before the end of an earlier line
// that does not overlap it. Ends of lines still open at a start wait in a
// heap; the latest end already passed is the floor.
void leadIn(std::span<PassLine> lines, Timestamp amount, const CutGuard &guard)
{
    std::priority_queue<Timestamp, std::vector<Timestamp>, std::greater<>> open;
    Timestamp floor = 0;
    for (PassLine &line : lines) {
        while (!open.empty() && open.top() <= line.oldStart) {
            floor = std::max(floor, open.top());
            open.pop();
        }
        open.push(line.oldEnd);
        if (!line.inScope) continue;
        const Timestamp to = std::max({line.start - amount, floor, Timestamp{0}});
        moveStart(line, guard.start(line.start, to), ReasonLeadIn);
    }
}

// The earliest start now held by a line after index i that does not overlap
// line i as read, or limit when none comes before it. A lead-in moves a start
// back by at most reach, so the search ends where that cannot come under limit.
Timestamp laterCeiling(std::span<const PassLine> lines, std::size_t i, Timestamp limit,
                       Timestamp reach)
{
    const Timestamp end = lines[i].oldEnd;
    auto it = std::lower_bound(lines.begin(), lines.end(), end,
                               [](const PassLine &l, Timestamp v) { return l.oldStart < v; });
    if (it < lines.begin() + static_cast<std::ptrdiff_t>(i) + 1)
        it = lines.begin() + static_cast<std::ptrdiff_t>(i) + 1;
    for (; it != lines.end() && it->oldStart - reach < limit; ++it)
        limit = std::min(limit, it->start);
    return limit;
}

void leadOut(std::span<PassLine> lines, Timestamp amount, Timestamp reach, const CutGuard &guard)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PassLine &line = lines[i];
        if (!line.inScope) continue;
        const Timestamp wanted = std::min(line.end + amount, kLatestLineTime);
        const Timestamp to = std::max(line.end, laterCeiling(lines, i, wanted, reach));
        moveEnd(line, guard.end(line.end, to), ReasonLeadOut);
    }
}

// Consecutive lines close to each other meet minGap apart. A line outside
// the scope does not move, so its neighbour takes the whole move.
void closeGaps(std::span<PassLine> lines, const PassSettings &s, const CutGuard &guard)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        PassLine &a = lines[i];
        PassLine &b = lines[i + 1];
        if (!a.inScope && !b.inScope) continue;
        const Timestamp dist = b.start - a.end;
        const bool gap = s.closeGap && dist >= 0 && dist <= *s.closeGap;
        const bool overlap = s.closeOverlap && dist < 0 && -dist <= *s.closeOverlap;
        if (!(gap || overlap) || dist == s.minGap) continue;
        const int bias = !a.inScope ? 0 : !b.inScope ? 100 : std::clamp(s.bias, 0, 100);
        const Timestamp take = dist - s.minGap;  // what the two lines take of the gap
        Timestamp end = std::clamp(a.end + take * bias / 100, Timestamp{0}, kLatestLineTime);
        Timestamp start =
            std::clamp(end + s.minGap, Timestamp{0}, kLatestLineTime);
        if (bias == 0) end = a.end;  // exact, whatever the division left
        if (end > a.end) end = guard.end(a.end, end);
        if (start < b.start) start = guard.start(b.start, start);
        if (end < a.start || start > b.end) continue;  // a line it would reverse: left alone
        const PassReason why = gap ? ReasonGap : ReasonOverlap;
        moveEnd(a, end, why);
        moveStart(b, start, why);
    }
}

// The cut nearest to t among those from t - after to t + before (a time
// before a cut by up to `before`, after it by up to `after`); null if none.
const Keyframe *nearestCut(std::span<const Keyframe> cuts, Timestamp t, Timestamp before,
                           Timestamp after)
{
    auto it = std::lower_bound(cuts.begin(), cuts.end(), t - after,
                               [](const Keyframe &k, Timestamp v) { return k.at < v; });
    const Keyframe *best = nullptr;
    for (; it != cuts.end() && it->at <= t + before; ++it)
        if (!best || std::llabs(it->at - t) < std::llabs(best->at - t)) best = &*it;
    return best;
}

// Every time near a cut onto it, so that two lines meeting at a time near a
// cut meet on the cut: a time does not go into the line beside it that it
// did not overlap, as that line's time goes, nor onto or past its own line's
// other time. Where a time would go is found again where it is needed, so
// the step keeps nothing per line.
void snap(std::span<PassLine> lines, const PassSettings &s, std::span<const Keyframe> cuts)
{
    const bool starts = s.startBefore || s.startAfter, ends = s.endBefore || s.endAfter;
    if (!starts && !ends) return;
    auto startTo = [&](const PassLine &line) {
        if (!starts || !line.inScope) return kNoTime;
        const Keyframe *cut =
            nearestCut(cuts, line.start, s.startBefore.value_or(0), s.startAfter.value_or(0));
        return cut && cut->start < line.end ? cut->start : kNoTime;
    };
    Timestamp endBefore = 0;  // the previous line's end before this step
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PassLine &line = lines[i];
        const Timestamp start = line.start, end = line.end;
        const Timestamp toStart = startTo(line);
        if (toStart != kNoTime) {
            const bool into = i > 0 && endBefore <= start && lines[i - 1].end > toStart;
            if (!into) moveStart(line, toStart, ReasonCut);
        }
        const Keyframe *cut = ends && line.inScope ? nearestCut(cuts, end, s.endBefore.value_or(0),
                                                                s.endAfter.value_or(0))
                                                   : nullptr;
        if (cut && cut->end > line.start) {
            bool into = false;
            if (i + 1 < lines.size()) {
                const PassLine &next = lines[i + 1];
                const Timestamp nextTo = startTo(next);
                into = next.start >= end && (nextTo != kNoTime ? nextTo : next.start) < cut->end;
            }
            if (!into) moveEnd(line, cut->end, ReasonCut);
        }
        endBefore = end;
    }
}

}  // namespace

void sortByStart(std::span<PassLine> lines) { std::sort(lines.begin(), lines.end(), startsBefore); }

void runTimingPass(std::vector<PassLine> &lines, const PassSettings &settings,
                   std::span<const Keyframe> cuts)
{
    for (PassLine &line : lines) {
        line.start = line.oldStart;
        line.end = line.oldEnd;
        line.startMoves = line.endMoves = 0;
    }
    // The lines that are no neighbours go to the back; the others into time order.
    const auto others = std::partition(lines.begin(), lines.end(), [](const PassLine &l) {
        return l.ticked && !l.reversed();
    });
    const std::span<PassLine> timed(lines.begin(), others);
    sortByStart(timed);

    const CutGuard guard(cuts);
    if (settings.leadIn) leadIn(timed, *settings.leadIn, guard);
    if (settings.leadOut) leadOut(timed, *settings.leadOut, settings.leadIn.value_or(0), guard);
    if (settings.closeGap || settings.closeOverlap) closeGaps(timed, settings, guard);
    if (!cuts.empty()) snap(timed, settings, cuts);

    for (PassLine &line : timed) {
        line.start = hundredths(line.start);
        line.end = hundredths(line.end);
        if (line.start == line.oldStart) line.startMoves = 0;
        if (line.end == line.oldEnd) line.endMoves = 0;
    }
    std::sort(lines.begin(), lines.end(),
              [](const PassLine &a, const PassLine &b) { return a.number < b.number; });
}
