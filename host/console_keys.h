// The console input the plugin reads for Esc during a long task, as the
// scenario gives it: in the native build the simulated desktop's, under
// Windows the runner's stand-ins for the plugin's console calls.
#pragma once

#include <functional>

namespace consolekeys {

// Asked at each look at the console: true hands the plugin one Esc. Unset: no key waits.
extern std::function<bool()> escapeWaiting;

}  // namespace consolekeys
