// The frame rate an editor's frame commands go by: the video's own, as the
// attached player's graph reports it, else the one typed once for the editor.
#pragma once

#include "player_link.h"

#include "../editor/editor_memory.h"
#include "../script/frames.h"

#include <optional>

// The graph's rate when the player reports one; else the rate typed for this
// editor; else asks for it now and keeps it. Nothing on Esc, or after a
// warning for an entry that is no rate.
std::optional<FrameRate> frameRateFor(PlayerLink &player, EditorMemory &memory);

// The rate known without asking: the player's, else the one typed for this editor.
std::optional<FrameRate> knownFrameRate(PlayerLink &player, const EditorMemory &memory);

// The time a command takes from the player at position (>= 0): where the rate
// is known, the written time of the frame the player shows there, so that a
// line started or ended there changes on that frame; else position itself.
Timestamp shownFrameTime(std::optional<FrameRate> rate, Timestamp position);
// The player's position taken so (by the rate known without asking); kNoTime
// where the player gives none.
Timestamp shownPlayerTime(PlayerLink &player, const EditorMemory &memory);

// Where a seek goes to show the first frame at or after t (>= 0): inside that
// frame where the rate is known, else t itself.
Timestamp seekTimeFor(std::optional<FrameRate> rate, Timestamp t);

// The graph's rate, or nothing where the player gives none.
std::optional<FrameRate> playerFrameRate(PlayerLink &player);

// The box that asks for a rate, opened on shown; nothing on Esc, or after the warning.
std::optional<FrameRate> askFrameRate(std::optional<FrameRate> shown);
