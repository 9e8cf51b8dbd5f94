// The frame commands of the Timing menu: a time of the cursor line one frame
// earlier or later, and every time of a scope put on its frame.
#pragma once

#include "player_link.h"

#include "../editor/editor_memory.h"

enum class TimeField { Start, End };

// The field's frame moved by steps (-1 or 1); nothing for a line without that time.
bool stepFrameTime(EditorMemory &memory, PlayerLink &player, TimeField field, int steps);

// Shift's scope menu, then each start and end in the scope moved to its frame's time.
bool snapToFrames(EditorMemory &memory, PlayerLink &player);
