// The Play menu: the player's speed, and the frame rate of the frame commands.
#pragma once

#include "../editor/editor_memory.h"
#include "../player/player_link.h"

bool showPlayMenu(EditorMemory &memory, const PlayerLink &player);
