// Exact in whole hundredths: script times are hundredths, and the products of
// two ten-hour spans stay far inside 64 bits (no 128-bit type on the 32-bit build).
#include "two_point_sync.h"

namespace {

// Whole hundredths, a half rounded up.
Timestamp toHundredths(Timestamp t) { return (t + kHundredth / 2) / kHundredth; }

// Rounds p/q (q > 0) to the nearest integer, a half up, for either sign of p.
Timestamp roundedQuotient(Timestamp p, Timestamp q)
{
    const Timestamp twice = 2 * p + q, divisor = 2 * q;
    const Timestamp quotient = twice / divisor;
    return (twice % divisor != 0 && twice < 0) ? quotient - 1 : quotient;  // floor
}

}  // namespace

TwoPointSync::Fault TwoPointSync::fault() const
{
    const Timestamp oldSpan = toHundredths(secondOld) - toHundredths(firstOld);
    const Timestamp newSpan = toHundredths(secondNew) - toHundredths(firstNew);
    if (oldSpan == 0) return Fault::SameStart;
    if ((oldSpan > 0) != (newSpan > 0) || newSpan == 0) return Fault::Reversed;
    return Fault::None;
}

Timestamp TwoPointSync::operator()(Timestamp t) const
{
    const Timestamp from = toHundredths(firstOld), to = toHundredths(firstNew);
    Timestamp oldSpan = toHundredths(secondOld) - from;
    Timestamp newSpan = toHundredths(secondNew) - to;
    if (oldSpan < 0) {  // the same slope, with a positive divisor
        oldSpan = -oldSpan;
        newSpan = -newSpan;
    }
    const Timestamp p = to * oldSpan + (toHundredths(t) - from) * newSpan;
    const Timestamp result = roundedQuotient(p, oldSpan);
    return result < 0 ? 0 : result * kHundredth;
}
