// The ten-character time text H:MM:SS.CC and its two conversions, in exact
// 64-bit integer arithmetic.
#include "timestamp.h"

#include "script_text.h"

#include <stdexcept>

namespace {

constexpr Timestamp kHalfHundredth = kHundredth / 2;

// Weight of each position of the text; 0 marks a separator.
constexpr Timestamp kWeights[kTimeTextLength] = {
    kHour, 0, 10 * kMinute, kMinute, 0, 10 * kSecond, kSecond, 0, kHundredth * 10, kHundredth,
};
constexpr char kSeparators[kTimeTextLength] = {0, ':', 0, 0, ':', 0, 0, '.', 0, 0};

template <typename Char>
Char digit(Timestamp value)
{
    return static_cast<Char>('0' + value);
}

}  // namespace

template <typename Char>
void addDigit(Timestamp &accumulator, Char c, Timestamp weight)
{
    if (accumulator < 0) return;
    // A plain comparison: bytes from 128 up (a negative char) are never digits.
    if (c < '0' || c > '9') {
        accumulator = kNoTime;
        return;
    }
    accumulator += (c - '0') * weight;
}

template <typename Char>
Timestamp parseTime(const Char *first, const Char *last)
{
    if (last - first != kTimeTextLength) return kNoTime;
    Timestamp accumulator = 0;
    for (int i = 0; i < kTimeTextLength; ++i) {
        if (kSeparators[i] != 0) {
            if (first[i] != static_cast<Char>(kSeparators[i])) return kNoTime;
        } else {
            addDigit(accumulator, first[i], kWeights[i]);
        }
    }
    return accumulator;
}

template <typename Char>
void formatTime(Timestamp time, Char *first, Char *last)
{
    if (last - first != kTimeTextLength)
        throw std::runtime_error("Invalid arguments to formatTime");
    if (time < 0) throw std::runtime_error("Negative time passed to formatTime");

    // Whole half-hundredths, then halved rounding up: an exact half goes up.
    Timestamp value = (time / kHalfHundredth + 1) / 2;
    first[9] = digit<Char>(value % 10);
    value /= 10;
    first[8] = digit<Char>(value % 10);
    value /= 10;
    first[7] = static_cast<Char>('.');
    first[6] = digit<Char>(value % 10);
    value /= 10;
    first[5] = digit<Char>(value % 6);
    value /= 6;
    first[4] = static_cast<Char>(':');
    first[3] = digit<Char>(value % 10);
    value /= 10;
    first[2] = digit<Char>(value % 6);
    value /= 6;
    first[1] = static_cast<Char>(':');
    // One hour digit: ten hours and more show only the last one.
    first[0] = digit<Char>(value % 10);
}

#define INSTANTIATE(Char)                                         \
  template void addDigit<Char>(Timestamp &, Char, Timestamp);     \
  template Timestamp parseTime<Char>(const Char *, const Char *); \
  template void formatTime<Char>(Timestamp, Char *, Char *);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
