// The Play menu: the player's speed, and the frame rate of the frame commands.
#pragma once

#include "player_link.h"

#include "../editor/editor_memory.h"

bool showPlayMenu(EditorMemory &memory, PlayerLink &player);
