// What an editor keeps for the timing pass: the keyframes loaded into it
// and the pass's values as last run. Plain data, one of each per editor, so
// that a store can keep it as it is.
#pragma once

#include "../platform/host_text.h"
#include "../script/frames.h"
#include "../script/timing_pass.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct KeyframeMemory {
    std::vector<Keyframe> cuts;     // ascending; empty until a list is loaded
    std::optional<FrameRate> rate;  // the rate the list's frames were put on times by
    // The list loaded last, and the video the player had open then (empty
    // for none): offered first while the player has that video open.
    HostString list, video;
};

// The pass's values in the dialog's and the pass's order. Bias and the
// minimum gap belong to the two closing steps and have no tick of their own;
// the end gap before a cut is counted in frames only.
enum PassStep {
    LeadIn,
    LeadOut,
    CloseGap,
    CloseOverlap,
    Bias,
    MinGap,
    StartBefore,
    StartAfter,
    EndBefore,
    EndAfter,
    EndGap,
    StepCount
};

struct PassMemory {
    struct Field {
        long long value;  // milliseconds, frames, or for Bias a per cent
        bool on;
        bool inFrames;
    };
    // At first: the leads and closings timers begin with, touching lines, and
    // cut zones of the style guides' frames; "end after" reaches past the
    // lead-out, so nothing the pass does can leave an end across a cut.
    std::array<Field, StepCount> fields{{{200, true, false},
                                         {300, true, false},
                                         {500, true, false},
                                         {200, true, false},
                                         {50, true, false},
                                         {0, true, true},
                                         {5, true, true},
                                         {4, true, true},
                                         {5, true, true},
                                         {12, true, true},
                                         {2, false, true}}};
    // The styles unticked when the pass last ran, each as its bytes; a style
    // not named here is ticked.
    std::vector<std::string> untickedStyles;
};
