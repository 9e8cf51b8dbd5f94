// The timing pass's rules over a script's timed dialogue lines: lead-in and
// lead-out, chaining of small gaps, then snapping to keyframes, in that
// order. Pure: the command reads the lines, runs the pass, writes what changed.
#pragma once

#include "timestamp.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// One timed dialogue line of the file, in file order.
struct PassLine {
    Timestamp start = 0, end = 0;
    std::string style;     // neighbours are lines of the same style
    bool inScope = false;  // only these change; the others stop leads and chains
};

// One cut of the video: its frame's time, the start that puts a line on its
// frame and the end that takes a line off on the frame before it. Whole
// hundredths, as the script writes them.
struct Keyframe {
    Timestamp at = 0, start = 0, end = 0;
};

// Each step runs when its value is set; amounts and distances are >= 0.
struct PassSettings {
    std::optional<Timestamp> leadIn = {}, leadOut = {};
    std::optional<Timestamp> chainBelow = {};  // a gap shorter than this closes
    std::optional<Timestamp> startBefore = {},
                             startAfter = {};  // how far a start may be from a cut
    std::optional<Timestamp> endBefore = {}, endAfter = {};
};

// Runs the set steps over lines, keyframes ascending by at. A step never
// moves a time past its line's other time or outside 0..kLatestLineTime,
// and never adds a lead into a neighbour; a line it would reverse keeps its times.
void runTimingPass(std::vector<PassLine> &lines, const PassSettings &settings,
                   std::span<const Keyframe> keyframes);
