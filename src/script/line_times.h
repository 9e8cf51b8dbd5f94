// A dialogue line with new start and end times, made in one piece so that a
// command writes each changed line once, or a time set in place over a field
// that already holds one. In any character type (script_text.h).
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// line with its start and end fields set to start and end, each held by
// lineTime (a negative time keeps its field as it is); empty unless line is a
// dialogue line with both fields.
template <typename Char>
std::basic_string<Char> withTimes(std::basic_string_view<Char> line, Timestamp start,
                                  Timestamp end);
inline std::string withTimes(std::string_view line, Timestamp start, Timestamp end)
{
    return withTimes<char>(line, start, end);
}

// Writes time (>= 0, held by lineTime) over time field n (0: the start, 1:
// the end) of line, which must hold a time that reads there: ten characters
// over ten, so no comma moves and no byte around the field changes.
template <typename Char>
void overwriteTime(std::basic_string<Char> &line, int n, Timestamp time);
