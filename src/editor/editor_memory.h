// What the plugin remembers of one editor between commands: plain values,
// kept by the editor registry under the editor's id.
#pragma once

#include "timing_pass_memory.h"

#include "../script/frames.h"
#include "../script/timestamp.h"

#include <optional>

struct EditorMemory {
    // Sync by two lines' first point, until the second point uses it.
    struct SyncPoint {
        int line = 0;
        Timestamp oldStart = 0, newStart = 0;
    };
    std::optional<SyncPoint> syncFirstPoint;
    std::optional<Timestamp> lastShift;   // the amount of this editor's last Shift
    long long snapGap = 0;                // hundredths of a second
    std::optional<long long> speedLimit;  // hundredths of a character per second, once typed
    // The frame rate the frame commands go by, typed once when the player gives none.
    std::optional<FrameRate> typedFrameRate;
    // The Play menu's lead time, once typed.
    static constexpr long long kDefaultLeadMs = 500;
    std::optional<long long> playLeadMs;
    long long playLead() const { return playLeadMs.value_or(kDefaultLeadMs); }
    KeyframeMemory keyframes;  // the list loaded into this editor
    PassMemory timingPass;     // the timing pass's fields as last run
};
