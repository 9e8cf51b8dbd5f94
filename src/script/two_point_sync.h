// The linear re-timing that brings a drifting script back in step: the line
// through two points (a line's old start, its right start), t' = a*t + b.
#pragma once

#include "timestamp.h"

struct TwoPointSync {
    Timestamp firstOld = 0, firstNew = 0;
    Timestamp secondOld = 0, secondNew = 0;

    enum class Fault { None, SameStart, Reversed };
    // SameStart: no slope can be measured; Reversed: a <= 0 would stop or turn time back.
    Fault fault() const;

    // The re-timed t, rounded to the nearest hundredth (a half goes up, as the
    // time writers round) and held at zero. Needs fault() == None and t >= 0.
    Timestamp operator()(Timestamp t) const;
};
