// Aligning an edited phrase row with the row as shown, with Debian's difference
// library (dtl, an O(NP) shortest edit script) between the common ends. Its
// answer is checked before anything relies on it: past its bound of recorded
// steps dtl 1.20 reports wrong positions for the characters it keeps.
#include "phrase_alignment.h"

#include "../script/phrases.h"

#include <dtl/dtl.hpp>

#include <algorithm>

namespace {

// A middle whose comparison records at most this many of dtl's path steps
// stays below its bound (dtl::MAX_CORDINATES_SIZE), so its script is whole.
// The steps are at most (one side + 1) * (other side + 1).
constexpr std::size_t kBoundedSteps = 1'990'000;

struct Span {
    std::size_t from = 0, size = 0;
};

// Whether kept, over edited's characters [to.from, to.from + to.size), keeps only
// characters equal in both texts, at positions of shown's span, in increasing order.
bool isSound(const std::vector<std::size_t> &kept, HostText shown, HostText edited, Span from,
             Span to)
{
    std::size_t next = from.from;  // the least position of shown the next kept one may have
    for (std::size_t i = to.from; i < to.from + to.size; ++i) {
        const std::size_t at = kept[i];
        if (at == kTypedCharacter) continue;
        if (at < next || at >= from.from + from.size || shown[at] != edited[i]) return false;
        next = at + 1;
    }
    return true;
}

void forget(std::vector<std::size_t> &kept, Span to)
{
    std::fill(kept.begin() + static_cast<std::ptrdiff_t>(to.from),
              kept.begin() + static_cast<std::ptrdiff_t>(to.from + to.size), kTypedCharacter);
}

// dtl's alignment of one span with another, marked into kept; false (and the
// span left typed) when the answer does not hold. The positions are counted
// along the script rather than taken from it: the script's order survives the
// bound, its reported positions do not.
bool alignWithLibrary(std::vector<std::size_t> &kept, HostText shown, HostText edited, Span from,
                      Span to)
{
    const HostString before(shown.substr(from.from, from.size));
    const HostString after(edited.substr(to.from, to.size));
    dtl::Diff<HostChar, HostString> diff(before, after);
    diff.compose();
    std::size_t in = from.from;  // the next character of shown
    std::size_t at = to.from;    // the next character of edited
    const std::size_t fromEnd = from.from + from.size, toEnd = to.from + to.size;
    bool whole = true;
    for (const auto &[character, info] : diff.getSes().getSequence()) {
        const bool inShown = info.type != dtl::SES_ADD, inEdited = info.type != dtl::SES_DELETE;
        if ((inShown && in == fromEnd) || (inEdited && at == toEnd)) {
            whole = false;  // a script longer than the texts
            break;
        }
        if (info.type == dtl::SES_COMMON) kept[at] = in;
        in += inShown;
        at += inEdited;
    }
    if (whole && in == fromEnd && at == toEnd && isSound(kept, shown, edited, from, to))
        return true;
    forget(kept, to);
    return false;
}

// Spans too large for the library's bound go in halves of edited, each against
// the matching share of shown, small enough to be compared whole.
void alignInPieces(std::vector<std::size_t> &kept, HostText shown, HostText edited, Span from,
                   Span to)
{
    if (from.size == 0 || to.size == 0) return;
    if ((from.size + 1) * (to.size + 1) <= kBoundedSteps) {
        alignWithLibrary(kept, shown, edited, from, to);
        return;
    }
    const std::size_t toHalf = to.size / 2;
    const std::size_t fromHalf =
        static_cast<std::size_t>(static_cast<double>(from.size) * toHalf / to.size);
    alignInPieces(kept, shown, edited, {from.from, fromHalf}, {to.from, toHalf});
    alignInPieces(kept, shown, edited, {from.from + fromHalf, from.size - fromHalf},
                  {to.from + toHalf, to.size - toHalf});
}

std::ptrdiff_t keptIn(const std::vector<std::size_t> &kept, std::size_t first, std::size_t last)
{
    return std::count_if(kept.begin() + static_cast<std::ptrdiff_t>(first),
                         kept.begin() + static_cast<std::ptrdiff_t>(last),
                         [](std::size_t k) { return k != kTypedCharacter; });
}

// Past its bound the library settles stretches with less than the most it
// could keep. Windows of the alignment, each ending just after a kept
// character and at most kWindow long on both sides, so that the library
// compares them whole, are aligned again on their own, the new answer taken
// where it keeps more. A second round, shifted by half a window, covers the
// first round's seams.
void alignWindows(std::vector<std::size_t> &kept, HostText shown, HostText edited, Span from,
                  Span to)
{
    constexpr std::size_t kWindow = 1400;  // (1400 + 1)^2 steps stay below the bound
    const std::size_t fromEnd = from.from + from.size, toEnd = to.from + to.size;
    for (const std::size_t first : {kWindow, kWindow / 2}) {
        std::size_t in = from.from, at = to.from;  // where the window starts
        std::size_t length = first;
        while (at < toEnd) {
            // The last kept character that ends a window of both sides within length.
            std::size_t stop = at, inStop = in;
            for (std::size_t i = at; i < toEnd && i - at < length; ++i) {
                if (kept[i] == kTypedCharacter) continue;
                if (kept[i] + 1 - in > length) break;
                stop = i + 1;
                inStop = kept[i] + 1;
            }
            if (toEnd - at <= length && fromEnd - in <= length) {
                stop = toEnd;  // the rest fits whole
                inStop = fromEnd;
            }
            if (stop == at) {  // the next kept character is too far: the window ends there
                while (stop < toEnd && kept[stop] == kTypedCharacter) ++stop;
                if (stop == toEnd) break;
                in = kept[stop] + 1;
                at = stop + 1;
                length = kWindow;
                continue;
            }
            const Span windowFrom{in, inStop - in}, windowTo{at, stop - at};
            const std::vector<std::size_t> before(kept.begin() + static_cast<std::ptrdiff_t>(at),
                                                  kept.begin() + static_cast<std::ptrdiff_t>(stop));
            forget(kept, windowTo);
            if (windowFrom.size != 0) alignWithLibrary(kept, shown, edited, windowFrom, windowTo);
            if (keptIn(kept, at, stop) < keptIn(before, 0, before.size()))
                std::copy(before.begin(), before.end(), kept.begin() + static_cast<std::ptrdiff_t>(at));
            in = inStop;
            at = stop;
            length = kWindow;
        }
    }
}

}  // namespace

std::vector<std::size_t> keptCharacters(HostText shown, HostText edited)
{
    std::vector<std::size_t> kept(edited.size(), kTypedCharacter);
    // The common ends first, in one pass each: most edits leave little between them.
    std::size_t prefix = 0;
    while (prefix < shown.size() && prefix < edited.size() && shown[prefix] == edited[prefix]) {
        kept[prefix] = prefix;
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shown.size() - prefix && suffix < edited.size() - prefix &&
           shown[shown.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        kept[edited.size() - 1 - suffix] = shown.size() - 1 - suffix;
        ++suffix;
    }
    const Span from{prefix, shown.size() - prefix - suffix};
    const Span to{prefix, edited.size() - prefix - suffix};
    if (from.size == 0 || to.size == 0) return kept;
    // The whole middle at once finds the most; where the library's answer does
    // not hold, the middle goes in pieces it can compare whole.
    if (!alignWithLibrary(kept, shown, edited, from, to)) alignInPieces(kept, shown, edited, from, to);
    if ((from.size + 1) * (to.size + 1) > kBoundedSteps) alignWindows(kept, shown, edited, from, to);
    return kept;
}
