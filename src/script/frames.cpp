// Frame rates as exact fractions, and the conversions between times and frames.
// Products of a ten-hour time and a rate's parts pass 64 bits, so they are
// taken in 128 bits of two halves: exact, and cheap beside a host call.
#include "frames.h"

#include "script_text.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace {

using U64 = std::uint64_t;

constexpr std::int64_t kDecimalDigits = 6;  // after the point
// Nine digits before the point and six after keep the products in decimalRate within 64 bits: the
// typed value stays below 10^15, and its largest multiple is about 2 * 10^18.
constexpr std::int64_t kPartDigits = 9;     // of a whole number or a fraction's part
constexpr std::int64_t kNtscNumerator = 1000;
constexpr std::int64_t kNtscDenominator = 1001;
constexpr std::int64_t kHundredthsPerSecond = kSecond / kHundredth;

// floor(a * b / c), or the ceiling; a, b >= 0, c > 0, the result within 63 bits.
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c, bool roundUp)
{
    const U64 x = static_cast<U64>(a), y = static_cast<U64>(b), d = static_cast<U64>(c);
    const U64 xl = x & 0xFFFFFFFFu, xh = x >> 32, yl = y & 0xFFFFFFFFu, yh = y >> 32;
    const U64 low = xl * yl, mid1 = xh * yl, mid2 = xl * yh;
    // Sums the three parts that land in bits 32 to 63; what passes 32 bits is carried into the
    // high half.
    const U64 carry = ((low >> 32) + (mid1 & 0xFFFFFFFFu) + (mid2 & 0xFFFFFFFFu)) >> 32;
    U64 hi = xh * yh + (mid1 >> 32) + (mid2 >> 32) + carry;
    // Unsigned multiplication wraps, which leaves exactly the low 64 bits of the product.
    const U64 lo = x * y;
    // A high half of d or more means a quotient beyond 64 bits, which the loop below could not
    // hold.
    if (hi >= d) throw std::overflow_error("Frame arithmetic out of range");
    // Long division, one bit at a time; the remainder stays below d < 2^63.
    U64 quotient = 0, remainder = hi;
    for (int bit = 63; bit >= 0; --bit) {
        remainder = (remainder << 1) | ((lo >> bit) & 1u);
        quotient <<= 1;
        if (remainder >= d) {
            remainder -= d;
            quotient |= 1u;
        }
    }
    if (roundUp && remainder != 0) ++quotient;
    if (quotient > static_cast<U64>(INT64_MAX))
        throw std::overflow_error("Frame arithmetic out of range");
    return static_cast<std::int64_t>(quotient);
}

// Both parts must be positive, so 0 and a fraction over 0 give nothing. The limit is tested by
// multiplying, which keeps the comparison exact.
std::optional<FrameRate> reduced(std::int64_t numerator, std::int64_t denominator)
{
    if (numerator <= 0 || denominator <= 0) return std::nullopt;
    const std::int64_t g = std::gcd(numerator, denominator);
    const FrameRate rate{numerator / g, denominator / g};
    if (rate.numerator > kMaxFrameRate * rate.denominator) return std::nullopt;
    return rate;
}

// Whole digits of text from pos: their value and count (at most kPartDigits, else -1).
template <typename Char>
std::int64_t readDigits(TextView<Char> text, std::size_t &pos, std::int64_t &count)
{
    // No digits at all also give 0, so callers must look at count to tell that from a typed zero.
    std::int64_t value = 0;
    count = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (++count > kPartDigits) return -1;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return value;
}

std::int64_t powerOfTen(std::int64_t digits)
{
    std::int64_t p = 1;
    while (digits-- > 0) p *= 10;
    return p;
}

// The fraction typed as whole.decimals, or N * 1000/1001 when that, rounded
// to as many decimals (two or more), reads as typed.
std::optional<FrameRate> decimalRate(std::int64_t whole, std::int64_t decimals, std::int64_t digits)
{
    // 23.976 gives scale 1000 and typed 23976; n comes to 24, and 24000/1001 rounded to three
    // decimals is 23976 again, so the result is 24000/1001. 23.97 also gives n = 24, but that
    // reads back as 23.98, so it stays 2397/100.
    const std::int64_t scale = powerOfTen(digits);
    const std::int64_t typed = whole * scale + decimals;
    // One decimal is too coarse to tell the two kinds apart, and 24.00 means 24 itself.
    if (digits >= 2 && decimals != 0) {
        const std::int64_t n =
            (typed * kNtscDenominator + kNtscNumerator * scale / 2) / (kNtscNumerator * scale);
        if (n > 0) {
            const std::int64_t back = n * kNtscNumerator * scale;
            if ((back * 2 + kNtscDenominator) / (2 * kNtscDenominator) == typed)
                return reduced(n * kNtscNumerator, kNtscDenominator);
        }
    }
    return reduced(typed, scale);
}

}  // namespace

template <typename Char>
std::optional<FrameRate> parseFrameRate(TextView<Char> text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t pos = 0;
    std::int64_t count = 0;
    const std::int64_t whole = readDigits(text, pos, count);
    if (whole < 0 || count == 0) return std::nullopt;
    if (pos == text.size()) return reduced(whole, 1);
    // The mark is judged only after the second number is read: a slash allows nine digits behind
    // it, a point or comma only six.
    const Char mark = text[pos++];
    std::int64_t digits = 0;
    const std::int64_t rest = readDigits(text, pos, digits);
    if (rest < 0 || digits == 0 || pos != text.size()) return std::nullopt;
    if (mark == '/') return reduced(whole, rest);
    if ((mark != '.' && mark != ',') || digits > kDecimalDigits) return std::nullopt;
    return decimalRate(whole, rest, digits);
}

std::optional<FrameRate> frameRateFromDuration(Timestamp perFrame)
{
    if (perFrame <= 0) return std::nullopt;
    // The unit rounds a frame's duration: 24 fps reports 416667, 23.976 fps 417083.
    const std::int64_t whole = (kSecond + perFrame / 2) / perFrame;
    // The test allows an error of less than one unit per frame. 416667 * 24 is 8 units over a
    // second, below 24, so the rate is 24; 417083 * 24 is 9992 over and goes on to the next test.
    if (whole > 0) {
        const std::int64_t off = perFrame * whole - kSecond;
        if (off < whole && -off < whole) return reduced(whole, 1);
    }
    const std::int64_t ntscSecond = kSecond * kNtscDenominator;
    // The same test against 1001 seconds for n * 1000 frames: 417083 gives n = 24 and misses by
    // 8000, below 24000, hence 24000/1001.
    const std::int64_t n = (ntscSecond / kNtscNumerator + perFrame / 2) / perFrame;
    if (n > 0) {
        const std::int64_t off = perFrame * n * kNtscNumerator - ntscSecond;
        if (off < n * kNtscNumerator && -off < n * kNtscNumerator)
            return reduced(n * kNtscNumerator, kNtscDenominator);
    }
    // Neither family fits, so the duration is taken as exact: 800000 gives 25/2.
    return reduced(kSecond, perFrame);
}

std::optional<FrameRate> standardFrameRate(double fps)
{
    // Relative, and about half the gap between 24 and 24000/1001: 23.98 gives 24000/1001, 23.99
    // gives 24. Where the two ranges touch, the earlier entry wins.
    constexpr double kTolerance = 0.0005;
    constexpr FrameRate kStandard[] = {{24000, 1001}, {30000, 1001}, {60000, 1001},
                                       {24, 1},       {25, 1},       {30, 1},
                                       {48, 1},       {50, 1},       {60, 1}};
    if (!(fps > 0)) return std::nullopt;  // NaN too
    for (const FrameRate &rate : kStandard) {
        const double exact =
            static_cast<double>(rate.numerator) / static_cast<double>(rate.denominator);
        if (std::fabs(fps - exact) <= exact * kTolerance) return rate;
    }
    return std::nullopt;
}

std::string formatFrameRate(FrameRate rate)
{
    constexpr std::int64_t kThousandths = 1000;
    // Twice the thousandths, rounded down, then one added and halved, rounds to the nearest:
    // 24000/1001 gives 47952, then 23976, shown as 23.976.
    const std::int64_t value = mulDiv(rate.numerator, 2 * kThousandths, rate.denominator, false);
    const std::int64_t rounded = (value + 1) / 2;
    std::string text = std::to_string(rounded / kThousandths);
    std::int64_t fraction = rounded % kThousandths;
    if (fraction != 0) {
        // The added 1000 keeps leading zeros: 50 becomes 1050, then 050, and ends as 05.
        std::string digits = std::to_string(kThousandths + fraction).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

Timestamp frameStart(FrameRate rate, std::int64_t frame)
{
    // Rounded down to a whole unit, so frame 1 at 24 fps starts at 416666. The frame must not be
    // negative, as mulDiv takes no negative factor.
    return mulDiv(frame, kSecond * rate.denominator, rate.numerator, false);
}

std::int64_t frameAt(FrameRate rate, Timestamp time)
{
    // Rounded up: the first frame that starts at or after time. At 24 fps 0.04 s gives 0.96, so
    // frame 1; 0.05 s gives 1.2, so frame 2.
    return mulDiv(time, rate.numerator, kSecond * rate.denominator, true);
}

std::int64_t frameShownAt(FrameRate rate, Timestamp position)
{
    constexpr Timestamp kHalfMillisecond = 5000;
    const std::int64_t before = mulDiv(position, rate.numerator, kSecond * rate.denominator, false);
    // A position up to half a millisecond short of the next frame counts as that frame. At 24 fps
    // 415000 is 1666 units before frame 1 and gives 1, while 410000 gives 0. This also makes
    // frameStart's rounded-down result read as its own frame.
    return frameStart(rate, before + 1) - position <= kHalfMillisecond ? before + 1 : before;
}

Timestamp frameSeekTime(FrameRate rate, std::int64_t frame)
{
    constexpr Timestamp kMillisecond = 10000;
    // A millisecond past the start lands inside the frame even though frameStart rounds down.
    return frameStart(rate, frame) + kMillisecond;
}

Timestamp frameTimeText(FrameRate rate, std::int64_t frame)
{
    // Cut down to whole hundredths, which frameAt's rounding up undoes while a frame lasts at
    // least a hundredth: frame 1 at 24 fps is written 0.04, and 0.04 reads as frame 1.
    return mulDiv(frame, kHundredthsPerSecond * rate.denominator, rate.numerator, false) *
           kHundredth;
}

Timestamp snapToFrame(FrameRate rate, Timestamp time)
{
    // Moves on to the next frame unless time already stands for one: at 24 fps 0.04 stays, 0.05
    // becomes 0.08.
    return frameTimeText(rate, frameAt(rate, time));
}

Timestamp stepFrames(FrameRate rate, Timestamp time, std::int64_t steps)
{
    // Steps count from the snapped frame, so 0.05 at 24 fps is frame 2 and one step back gives
    // 0.04. Steps before the first frame stop at 0.
    const std::int64_t frame = frameAt(rate, time) + steps;
    return frameTimeText(rate, frame < 0 ? 0 : frame);
}

// The template's body is in this source file, so other files can link only to the character types
// instantiated here.
#define INSTANTIATE(Char) template std::optional<FrameRate> parseFrameRate<Char>(TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
