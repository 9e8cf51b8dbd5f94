// The native runner as the plugin's play clock's period source: the clock's
// real thread waits until the runner lets one period pass, and the runner
// knows when its step is over (it waits again, or has ended). A wake or a
// quit of the plugin's own still ends a wait at once.
#pragma once

namespace player {
class PeriodSource;
}

// The stepped source, which the runner installs through the clock's seam.
player::PeriodSource &playSteps();

// Lets the plugin's play clock run one period, if a clock thread runs, and
// returns once its step is over. Throws if the clock does not come back,
// unless it is inside a call to a hung graph (the desktop says so): the
// clock is busy, and the runner goes on without it.
void stepPlayPeriod();

// Waits (with the step's bound) until a clock thread let out of a hung call
// has finished its step, so that the desktop is again the runner's alone.
void settlePlaySteps();
