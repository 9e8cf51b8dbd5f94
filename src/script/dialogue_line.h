// The fields of a "Dialogue:" event line, read from a character range that is
// not terminated, in any character type (script_text.h). Malformed text reads
// as -1 or an empty string, never an error.
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// The line from which new dialogue lines are made: 67 characters, nine commas.
inline constexpr std::string_view defaultDialogueLine =
    "Dialogue: Marked=0,0:00:00.00,0:00:00.00,*Default,,0000,0000,0000,,";

// The forced line break between the phrases of the text field.
inline constexpr std::string_view phraseBreak = "\\N";

template <typename Char>
bool isDialogueLine(std::basic_string_view<Char> line);
inline bool isDialogueLine(std::string_view line) { return isDialogueLine<char>(line); }

// Position of comma n+1 in [first, last) (n = 0: the first comma), or last.
template <typename Char>
const Char *findComma(int n, const Char *first, const Char *last);
// The same as an offset into line (line.size() when there are fewer commas).
template <typename Char>
std::size_t findComma(int n, std::basic_string_view<Char> line);
inline std::size_t findComma(int n, std::string_view line) { return findComma<char>(n, line); }

template <typename Char>
Timestamp readStartTime(std::basic_string_view<Char> line);
template <typename Char>
Timestamp readEndTime(std::basic_string_view<Char> line);
template <typename Char>
std::basic_string<Char> readStyle(std::basic_string_view<Char> line);
// A whole string reads as its view.
template <typename Char>
bool isDialogueLine(const std::basic_string<Char> &line)
{
    return isDialogueLine(std::basic_string_view<Char>(line));
}
template <typename Char>
std::size_t findComma(int n, const std::basic_string<Char> &line)
{
    return findComma(n, std::basic_string_view<Char>(line));
}
template <typename Char>
Timestamp readStartTime(const std::basic_string<Char> &line)
{
    return readStartTime(std::basic_string_view<Char>(line));
}
template <typename Char>
Timestamp readEndTime(const std::basic_string<Char> &line)
{
    return readEndTime(std::basic_string_view<Char>(line));
}
template <typename Char>
std::basic_string<Char> readStyle(const std::basic_string<Char> &line)
{
    return readStyle(std::basic_string_view<Char>(line));
}

inline Timestamp readStartTime(std::string_view line) { return readStartTime<char>(line); }
inline Timestamp readEndTime(std::string_view line) { return readEndTime<char>(line); }
inline std::string readStyle(std::string_view line) { return readStyle<char>(line); }

// Both times of a line, each as its own reader reads it (kNoTime where it
// does not read).
struct LineTimes {
    Timestamp start = kNoTime, end = kNoTime;
};
template <typename Char>
LineTimes readTimes(std::basic_string_view<Char> line)
{
    return {readStartTime(line), readEndTime(line)};
}
