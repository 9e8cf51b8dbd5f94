// The frame rate an editor's frame commands go by: the video's own, as the
// attached player's graph reports it, else the one typed once for the editor.
#pragma once

#include "../platform/platform.h"
#include "../script/frames.h"

#include <optional>

class EditorContext;

// What an editor keeps between its frame commands.
struct FrameMemory {
    std::optional<FrameRate> typed;  // asked once, when the graph gives none
};

// The graph's rate when graph (may be null) reports one; else memory's typed
// rate; else asks for it now and keeps it. Nothing on Esc, or after a note
// for an entry that is no rate.
std::optional<FrameRate> frameRateFor(IUnknown *graph, FrameMemory &memory);
std::optional<FrameRate> frameRateFor(EditorContext &context);

// The box that asks for a rate, opened on shown; nothing on Esc, or after the note.
std::optional<FrameRate> askFrameRate(std::optional<FrameRate> shown);
