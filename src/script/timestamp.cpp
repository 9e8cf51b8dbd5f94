// The ten-character time text H:MM:SS.CC and its two conversions, in exact
// 64-bit integer arithmetic.
#include "timestamp.h"

#include <stdexcept>

namespace {

constexpr Timestamp kHalfHundredth = kHundredth / 2;

// Weight of each position of the text; 0 marks a separator.
constexpr Timestamp kWeights[kTimeTextLength] = {
    kHour, 0, 10 * kMinute, kMinute, 0, 10 * kSecond, kSecond, 0, kHundredth * 10, kHundredth,
};
constexpr char kSeparators[kTimeTextLength] = {0, ':', 0, 0, ':', 0, 0, '.', 0, 0};

char digit(Timestamp value) { return static_cast<char>('0' + value); }

}  // namespace

void addDigit(Timestamp &accumulator, char c, Timestamp weight)
{
    if (accumulator < 0) return;
    // A plain char comparison: bytes from 128 up are never digits.
    if (c < '0' || c > '9') {
        accumulator = kNoTime;
        return;
    }
    accumulator += (c - '0') * weight;
}

Timestamp parseTime(const char *first, const char *last)
{
    if (last - first != kTimeTextLength) return kNoTime;
    Timestamp accumulator = 0;
    for (int i = 0; i < kTimeTextLength; ++i) {
        if (kSeparators[i] != 0) {
            if (first[i] != kSeparators[i]) return kNoTime;
        } else {
            addDigit(accumulator, first[i], kWeights[i]);
        }
    }
    return accumulator;
}

void formatTime(Timestamp time, char *first, char *last)
{
    if (last - first != kTimeTextLength)
        throw std::runtime_error("Invalid arguments to formatTime");
    if (time < 0) throw std::runtime_error("Negative time passed to formatTime");

    // Whole half-hundredths, then halved rounding up: an exact half goes up.
    Timestamp value = (time / kHalfHundredth + 1) / 2;
    first[9] = digit(value % 10);
    value /= 10;
    first[8] = digit(value % 10);
    value /= 10;
    first[7] = '.';
    first[6] = digit(value % 10);
    value /= 10;
    first[5] = digit(value % 6);
    value /= 6;
    first[4] = ':';
    first[3] = digit(value % 10);
    value /= 10;
    first[2] = digit(value % 6);
    value /= 6;
    first[1] = ':';
    // One hour digit: ten hours and more show only the last one.
    first[0] = digit(value % 10);
}
