// Video frames: an exact frame rate, and times put on the frames a player shows.
// A player shows frame n at n / rate seconds and shows a subtitle on frame n
// when its start is at or before that time (and its end after it). So a time
// belongs to the first frame shown at or after it, and the time written for
// frame n is frame n's time rounded down to a hundredth: reading that back
// selects frame n again, as long as a frame lasts longer than a hundredth.
// Exact integer arithmetic: 23.976 is 24000/1001, with no drift over hours.
#pragma once

#include "timestamp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Frames per second as a reduced fraction; both parts > 0.
struct FrameRate {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    friend bool operator==(const FrameRate &, const FrameRate &) = default;
};

// A rate as typed: a positive decimal number ("25", "29.97", a comma for the
// point too) or a fraction ("24000/1001"). A decimal that is N * 1000/1001
// rounded to the digits typed (23.976, 29.97, 59.94) means that fraction.
// Nothing for any other text, zero, or a rate above kMaxFrameRate.
template <typename Char>
std::optional<FrameRate> parseFrameRate(std::basic_string_view<Char> text);
inline std::optional<FrameRate> parseFrameRate(std::string_view text)
{
    return parseFrameRate<char>(text);
}

// The rate of frames that each last perFrame (100 ns units, as a video
// renderer reports it). A duration within the unit's rounding of an integer
// rate or of N * 1000/1001 gives that exact rate; nothing for perFrame <= 0.
std::optional<FrameRate> frameRateFromDuration(Timestamp perFrame);

// The rate as a user reads it: up to three decimals, trailing zeros dropped
// ("25", "23.976", "29.97").
std::string formatFrameRate(FrameRate rate);

constexpr std::int64_t kMaxFrameRate = 1000;

// A rate a player measured as an average of the file's timestamps (mpv's
// 23.977940 for a 24000/1001 video remuxed with millisecond times): the usual
// rate within 0.05 % of it, exactly; nothing when it is near none of them.
std::optional<FrameRate> standardFrameRate(double fps);

// Frame n's exact time (n >= 0), rounded down to the 100 ns unit.
Timestamp frameStart(FrameRate rate, std::int64_t frame);

// The first frame shown at or after time (>= 0).
std::int64_t frameAt(FrameRate rate, Timestamp time);

// The frame a paused player shows at position (>= 0), as it reports the frame's
// time: the frame whose exact time is within half a millisecond of it (an mkv
// keeps whole milliseconds: frame 5 at 23.976 reads 0.209), else the last one
// that starts before it.
std::int64_t frameShownAt(FrameRate rate, Timestamp position);

// Where to seek for every player to show frame n: a millisecond into it.
// mpv shows the first frame at or after the target less 5 ms, a graph the
// frame whose interval holds the target, however the file rounded the frame's time.
Timestamp frameSeekTime(FrameRate rate, std::int64_t frame);

// The time to write for frame n (n >= 0): frame n's time rounded down to a hundredth.
Timestamp frameTimeText(FrameRate rate, std::int64_t frame);

// time moved to the written time of its frame.
Timestamp snapToFrame(FrameRate rate, Timestamp time);

// The written time of the frame steps frames after time's own (before it for a
// negative step), never before frame 0.
Timestamp stepFrames(FrameRate rate, Timestamp time, std::int64_t steps);
