// What an editor keeps for the timing pass: the keyframes loaded into it
// and the pass's fields as last run. Plain data, one of each per editor.
#pragma once

#include "../platform/host_text.h"
#include "../script/timing_pass.h"

#include <array>
#include <vector>

struct KeyframeMemory {
    std::vector<Keyframe> cuts;  // ascending; empty until a list is loaded
    // The list loaded last, and the video the player had open then (empty
    // for none): offered first while the player has that video open.
    HostString list, video;
};

// The pass's seven steps in the dialog's and the pass's order.
enum PassStep { LeadIn, LeadOut, Chain, StartBefore, StartAfter, EndBefore, EndAfter, StepCount };

struct PassMemory {
    struct Field {
        long long milliseconds;
        bool on;
    };
    // At first: the leads and chain timers begin with, and about five
    // frames before a cut and four after it at the common rates.
    std::array<Field, StepCount> fields{{{200, true},
                                         {300, true},
                                         {500, true},
                                         {200, true},
                                         {150, true},
                                         {200, true},
                                         {150, true}}};
};
