// The phrases of a dialogue line's text field, the pieces between "\N" breaks:
// where they begin and end, and the runs two lines share.
#pragma once

#include "../platform/host_text.h"
#include "../script/dialogue_line.h"

#include <optional>
#include <string>
#include <string_view>

namespace phrases {

// The break between phrases as host text.
inline const HostString hostBreak = hostText(phraseBreak);

// Offset of the first break at or after from, or text.size() when there is none.
inline std::size_t findBreak(HostText text, std::size_t from)
{
    const std::size_t at = text.find(hostBreak, from);
    return at == HostText::npos ? text.size() : at;
}

// A phrase ends where a break begins and at the end of the text.
inline bool isPhraseEnd(HostText text, std::size_t pos)
{
    return pos == text.size() || text.substr(pos, hostBreak.size()) == hostBreak;
}

// Offset just past the ninth comma, or one past the end when the line has
// fewer: a cursor before it stands in the fields, not in the text.
inline std::size_t textStart(HostText line) { return findComma(8, line) + 1; }

// True when the line has a ninth comma, the start of its text field.
inline bool hasTextField(HostText line) { return findComma(8, line) < line.size(); }

// A run of whole phrases of one text field, [first, last), found as a run of
// whole phrases of another text field at second.
struct SharedRun {
    std::size_t first, last, second;
};

// The first shared run: runs that begin at an earlier phrase of t1 first, the
// longer before the shorter, each at its leftmost place in t2.
std::optional<SharedRun> findSharedRun(HostText t1, HostText t2);

// The text with the run [u, v) and one break beside it taken out; nullopt when
// the run is the whole text, whose line then goes.
std::optional<HostString> removeRun(HostText text, std::size_t u, std::size_t v);

}  // namespace phrases
