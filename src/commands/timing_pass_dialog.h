// The timing pass's dialog: a check box and a box of milliseconds for each
// step, in the order the pass runs them.
#pragma once

#include "../editor/timing_pass_memory.h"

#include <optional>

// Shows memory's fields, the keyframe steps disabled without keyframes.
// The fields as the user left them, or nothing when the dialog was
// cancelled; a checked field that is no number is asked again, with what
// was typed.
std::optional<PassMemory> askPassSettings(const PassMemory &memory, bool haveKeyframes);

// The steps to run: the fields that are on, the keyframe steps only with keyframes.
PassSettings settingsOf(const PassMemory &memory, bool haveKeyframes);
