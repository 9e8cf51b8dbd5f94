// The timing pass's dialog: a tick, a box and a unit for each step, in the
// order the pass runs them, and a tick for each of the script's styles.
#pragma once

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

// True when a step that is on counts in frames, so that the pass needs a frame rate.
bool needsFrameRate(const PassMemory &memory, bool haveKeyframes);
