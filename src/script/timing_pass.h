// The timing pass's rules over the timed dialogue lines of the ticked styles:
// lead-in and lead-out, closing gaps and overlaps, then snapping to cuts, in
// that order, over the lines in time order. Pure: the command reads the
// lines, runs the pass, shows and writes what changed.
#pragma once

#include "timestamp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What moved a time; a time may carry several.
enum PassReason : std::uint8_t {
    ReasonLeadIn = 1,
    ReasonLeadOut = 2,
    ReasonGap = 4,
    ReasonOverlap = 8,
    ReasonCut = 16,
};

// One timed dialogue line of a ticked style: what was read and what the pass
// makes of it. Compact, since a script may hold a million of them.
struct PassLine {
    Timestamp start = 0, end = 0;        // as the pass leaves them
    Timestamp oldStart = 0, oldEnd = 0;  // as read
    std::int32_t number = 0;             // its line in the file
    std::uint16_t style = 0;             // the caller's number for its style; not read here
    bool ticked = true;                  // of a ticked style: the others are no neighbours
    bool inScope = false;                // only these change; the others still stop a lead
    std::uint8_t startMoves = 0, endMoves = 0;  // PassReason bits of what moved each time

    bool reversed() const { return oldEnd < oldStart; }
    bool changed() const { return start != oldStart || end != oldEnd; }
};

// One cut of the video: its frame's time, the start that puts a line on its
// frame and the end that takes a line off before it (on the cut, or a few
// frames before it). Whole hundredths, as the script writes them.
struct Keyframe {
    Timestamp at = 0, start = 0, end = 0;
};

// Each step runs when its value is set; distances are >= 0.
struct PassSettings {
    std::optional<Timestamp> leadIn = {}, leadOut = {};
    // Consecutive lines this far apart or less, or overlapping this much or
    // less, are put minGap apart at a point set by bias (0: the later start
    // moves back; 100: the earlier end moves on).
    std::optional<Timestamp> closeGap = {}, closeOverlap = {};
    int bias = 50;
    Timestamp minGap = 0;
    std::optional<Timestamp> startBefore = {},
                             startAfter = {};  // how far a start may be from a cut
    std::optional<Timestamp> endBefore = {}, endAfter = {};
};

// Runs the set steps over lines (in file order, and left in it), cuts
// ascending by at. Neighbours are the ticked lines in time order, ties by
// file order; an unticked line, or one that ends before it starts, is no
// neighbour and keeps its times. No step moves a time past its line's other time or outside
// 0..kLatestLineTime, no lead makes two lines overlap, and with cuts no step
// carries an end later across a cut it was before, nor a start earlier across
// a cut it was after. Every time left is a whole hundredth; a time that comes
// back as it was carries no reason.
void runTimingPass(std::vector<PassLine> &lines, const PassSettings &settings,
                   std::span<const Keyframe> cuts);

// Sorts lines by start (ties by number): the order the pass and Sort by
// start time go by.
void sortByStart(std::span<PassLine> lines);
