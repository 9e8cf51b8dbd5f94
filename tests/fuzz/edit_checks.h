// The invariants every editing command keeps, checked on the editor's lines
// before and after the command: the lines it may not touch are byte for byte
// the same, and what it wrote is still a well-formed dialogue line.
#pragma once

#include "fuzz_support.h"

#include "script/dialogue_line.h"

#include <algorithm>
#include <string>
#include <vector>

namespace edit_checks {

using Lines = std::vector<std::string>;

inline int commas(std::string_view line)
{
    return static_cast<int>(std::min<std::ptrdiff_t>(std::count(line.begin(), line.end(), ','), 9));
}

// Lines [0, first) are the same, and every line from beforeEnd on in before
// stands delta lines further in after.
inline bool sameOutside(const Lines &before, const Lines &after, std::size_t first,
                        std::size_t beforeEnd, int delta)
{
    if (static_cast<long>(after.size()) != static_cast<long>(before.size()) + delta) return false;
    first = std::min(first, before.size());
    beforeEnd = std::min(beforeEnd, before.size());
    if (!std::equal(before.begin(), before.begin() + first, after.begin())) return false;
    return std::equal(before.begin() + beforeEnd, before.end(),
                      after.begin() + (beforeEnd + delta));
}

// The host cannot remove the last line: deleting it empties it. A command that
// deleted the last line of [.., beforeEnd) may thus leave one empty line more.
inline Lines withoutEmptiedLast(const Lines &before, Lines after, std::size_t beforeEnd)
{
    if (beforeEnd >= before.size() && after.size() >= 2 && after.back().empty() &&
        !before.back().empty())
        after.pop_back();
    return after;
}

// A line the plugin wrote: the "Dialogue:" head, and no comma lost among the
// nine that delimit the fields (a new line has all nine).
inline bool wellFormed(std::string_view written, int commasBefore)
{
    return isDialogueLine(written) && commas(written) >= std::min(commasBefore, 9);
}

// Every line of after[first, afterEnd) that is not the line it replaced is well formed.
inline void requireWritten(const Lines &before, const Lines &after, std::size_t first,
                           std::size_t afterEnd)
{
    for (std::size_t i = first; i < std::min(afterEnd, after.size()); ++i) {
        const bool same = i < before.size() && before[i] == after[i];
        if (same) continue;
        const int was = i < before.size() && isDialogueLine(before[i]) ? commas(before[i]) : 9;
        FUZZ_REQUIRE(wellFormed(after[i], was));
    }
}

// Offset just after comma n (1: the first), or npos.
inline std::size_t afterComma(std::string_view line, int n)
{
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find(',', at);
        if (at == std::string_view::npos) return at;
        ++at;
    }
    return at;
}

// after differs from before only in fields first..last (0: the start time).
// The fields may be written with commas in them (a style name may hold one);
// times, when set, says they are time fields: then each one that changed holds a valid time.
inline bool onlyFields(std::string_view before, std::string_view after, int first, int last,
                       bool times)
{
    if (before == after) return true;
    if (!isDialogueLine(before)) return false;
    // A field without its closing comma cannot be written.
    while (last >= first && afterComma(before, last + 2) == std::string_view::npos) --last;
    if (last < first) return false;
    const std::size_t open = afterComma(before, first + 1), close = afterComma(before, last + 2);
    const std::string_view head = before.substr(0, open), tail = before.substr(close - 1);
    if (after.size() < head.size() + tail.size() || !after.starts_with(head) ||
        !after.ends_with(tail))
        return false;
    if (!times) return true;
    std::string_view was = before.substr(open, close - 1 - open);
    std::string_view now = after.substr(open, after.size() - tail.size() - open);
    for (int k = first; k <= last; ++k) {
        const std::size_t a = was.find(','), b = now.find(',');
        if ((a == std::string_view::npos) != (k == last) ||
            (b == std::string_view::npos) != (k == last))
            return false;
        const std::string_view oldField = was.substr(0, a), newField = now.substr(0, b);
        if (oldField != newField && parseTime(newField) == kNoTime) return false;
        if (k < last) {
            was.remove_prefix(a + 1);
            now.remove_prefix(b + 1);
        }
    }
    return true;
}

// Where a walk from the top lands a follow step at t: the first line shown
// then, else the first to start after it; -1 for none.
inline int walkAnswer(const Lines &lines, Timestamp t)
{
    auto timed = [](const std::string &line, Timestamp &start, Timestamp &end) {
        if (!isDialogueLine(line)) return false;
        start = readStartTime(line);
        end = readEndTime(line);
        return start != kNoTime && end != kNoTime;
    };
    Timestamp s, e;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (timed(lines[i], s, e) && s <= t && t < e) return static_cast<int>(i);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (timed(lines[i], s, e) && t < s) return static_cast<int>(i);
    return -1;
}

}  // namespace edit_checks
