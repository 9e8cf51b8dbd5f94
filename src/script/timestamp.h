// Times as the player counts them (100 ns units) and as scripts write them
// (the ten characters H:MM:SS.CC). Exact integer arithmetic throughout. The
// texts are in any character type (script_text.h).
#pragma once

#include <cstdint>
#include <string_view>

using Timestamp = std::int64_t;  // -1: no time

constexpr Timestamp kNoTime = -1;
constexpr Timestamp kHundredth = 100000;
constexpr Timestamp kSecond = 10000000;
constexpr Timestamp kMinute = 60 * kSecond;
constexpr Timestamp kHour = 60 * kMinute;
constexpr int kTimeTextLength = 10;

// Adds (digit - '0') * weight to accumulator; a non-digit makes it -1 for good.
template <typename Char>
void addDigit(Timestamp &accumulator, Char c, Timestamp weight);

// The time in [first, last), or -1 unless it is exactly ten characters of H:MM:SS.CC.
// Bounded by the range; never reads a terminator.
template <typename Char>
Timestamp parseTime(const Char *first, const Char *last);
template <typename Char>
Timestamp parseTime(std::basic_string_view<Char> text)
{
    return parseTime(text.data(), text.data() + text.size());
}
inline Timestamp parseTime(std::string_view text) { return parseTime<char>(text); }

// Writes exactly ten characters into [first, last), rounded to the nearest
// hundredth; throws runtime_error for a range of another length or a negative time.
template <typename Char>
void formatTime(Timestamp time, Char *first, Char *last);

// A time's ten characters, held by value, for a caller that needs them as a
// range; throws as formatTime does. As the boxes show it: past ten hours the
// hour digit wraps.
template <typename Char>
class TimeText {
public:
    explicit TimeText(Timestamp time) { formatTime(time, chars_, chars_ + kTimeTextLength); }
    operator std::basic_string_view<Char>() const { return {chars_, kTimeTextLength}; }

private:
    Char chars_[kTimeTextLength];
};

// The latest time a line's time field can hold. Every time the plugin writes
// into a line goes through lineTime, so that a re-time past the top stops at
// 9:59:59.99 instead of wrapping to the start of the script.
constexpr Timestamp kLatestLineTime = 10 * kHour - kHundredth;

// time, held to kLatestLineTime; a negative time (no time) is passed on as it is.
constexpr Timestamp lineTime(Timestamp time)
{
    return time > kLatestLineTime ? kLatestLineTime : time;
}

// The ten characters with which a time is written into a line: those of lineTime(time).
template <typename Char>
class LineTimeText : public TimeText<Char> {
public:
    explicit LineTimeText(Timestamp time) : TimeText<Char>(lineTime(time)) {}
};
