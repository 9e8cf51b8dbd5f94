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
// returns once its step is over. Throws if the clock does not come back.
void stepPlayPeriod();
