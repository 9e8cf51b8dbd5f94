// The timing pass's dialog: a tick, a box and a unit for each step, in the
// order the pass runs them, and a tick for each of the script's styles.
#pragma once

#include "messages.h"

#include "../editor/timing_pass_memory.h"
#include "../platform/host_text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A style as the pass compares it: its name's bytes, without the leading '*'
// that names the same style.
std::string_view styleKeyView(HostText name);
inline std::string styleKey(HostText name) { return std::string(styleKeyView(name)); }

// Shows memory's values, the keyframe steps disabled without keyframes, and
// styles ticked unless memory names them unticked. The values as the user
// left them, or nothing when the dialog was cancelled; a ticked box that is
// no number in its range is asked again, with what was typed.
std::optional<PassMemory> askPassSettings(const PassMemory &memory, bool haveKeyframes,
                                          std::span<const HostString> styles);

// How the dialogs show a step: its label, whether it has a tick of its own and
// a unit to choose, and the largest value its box takes.
struct PassStepShape {
    MessageId label;
    bool ticked;
    bool unit;
    long long max;
};
extern const PassStepShape kPassSteps[StepCount];

// The whole number a box holds, blanks around it aside; -1 if none.
long long passNumberIn(HostText text);

// True when a step that is on counts in frames, so that the pass needs a frame rate.
bool needsFrameRate(const PassMemory &memory, bool haveKeyframes);
