// The timing pass: each step over all lines before the next, as timers know
// it from the tools that do the same, so a lead-out stops at the next line's
// start as lead-in left it.
#include "timing_pass.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// For each line, its previous and next line of the same style (-1: none).
struct Neighbours {
    std::vector<int> previous, next;

    explicit Neighbours(const std::vector<PassLine> &lines)
        : previous(lines.size(), -1), next(lines.size(), -1)
    {
        std::map<std::string, int> last;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const auto [it, fresh] = last.try_emplace(lines[i].style, i);
            if (!fresh) {
                previous[i] = it->second;
                next[it->second] = i;
                it->second = i;
            }
        }
    }
};

void leadIn(std::vector<PassLine> &lines, const Neighbours &n, Timestamp amount)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PassLine &line = lines[i];
        if (!line.inScope || line.start > line.end) continue;
        Timestamp floor = 0;
        // A neighbour already over this start leaves it where it is.
        if (n.previous[i] >= 0) floor = std::min(line.start, lines[n.previous[i]].end);
        line.start = std::max({line.start - amount, floor, Timestamp{0}});
    }
}

void leadOut(std::vector<PassLine> &lines, const Neighbours &n, Timestamp amount)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PassLine &line = lines[i];
        if (!line.inScope || line.start > line.end) continue;
        Timestamp ceiling = kLatestLineTime;
        if (n.next[i] >= 0) ceiling = std::max(line.end, lines[n.next[i]].start);
        line.end = std::min(line.end + amount, ceiling);
    }
}

void chain(std::vector<PassLine> &lines, const Neighbours &n, Timestamp below)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PassLine &line = lines[i];
        if (!line.inScope || n.next[i] < 0) continue;
        const Timestamp nextStart = lines[n.next[i]].start;
        const Timestamp gap = nextStart - line.end;
        if (gap <= 0 || gap >= below) continue;
        if (nextStart < line.start) continue;  // it would end before it starts: left alone
        line.end = nextStart;
    }
}

// The cut nearest to t among those from t - after to t + before (a time
// before a cut by up to `before`, after it by up to `after`); null if none.
const Keyframe *nearestCut(std::span<const Keyframe> cuts, Timestamp t, Timestamp before,
                           Timestamp after)
{
    // Cuts from t - after on; the first one past t + before ends the search.
    auto it = std::lower_bound(cuts.begin(), cuts.end(), t - after,
                               [](const Keyframe &k, Timestamp v) { return k.at < v; });
    const Keyframe *best = nullptr;
    for (; it != cuts.end() && it->at <= t + before; ++it)
        if (!best || std::llabs(it->at - t) < std::llabs(best->at - t)) best = &*it;
    return best;
}

void snap(std::vector<PassLine> &lines, const PassSettings &s, std::span<const Keyframe> cuts)
{
    for (PassLine &line : lines) {
        if (!line.inScope || line.start > line.end) continue;
        if (s.startBefore || s.startAfter) {
            const Keyframe *cut =
                nearestCut(cuts, line.start, s.startBefore.value_or(0), s.startAfter.value_or(0));
            // A start snapped onto or past the end would leave the line no frame.
            if (cut && cut->start < line.end) line.start = cut->start;
        }
        if (s.endBefore || s.endAfter) {
            const Keyframe *cut =
                nearestCut(cuts, line.end, s.endBefore.value_or(0), s.endAfter.value_or(0));
            if (cut && cut->end > line.start) line.end = cut->end;
        }
    }
}

}  // namespace

void runTimingPass(std::vector<PassLine> &lines, const PassSettings &settings,
                   std::span<const Keyframe> keyframes)
{
    const Neighbours neighbours(lines);
    if (settings.leadIn) leadIn(lines, neighbours, *settings.leadIn);
    if (settings.leadOut) leadOut(lines, neighbours, *settings.leadOut);
    if (settings.chainBelow) chain(lines, neighbours, *settings.chainBelow);
    if (settings.startBefore || settings.startAfter || settings.endBefore || settings.endAfter)
        snap(lines, settings, keyframes);
}
