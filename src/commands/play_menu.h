// The Play menu: the player's speed, and the frame rate of the frame commands.
#pragma once

#include "player_link.h"

#include "../editor/editor_memory.h"
#include "../platform/host_text.h"

bool showPlayMenu(EditorMemory &memory, PlayerLink &player);

// The menu's commands, also called by name. A stretch of the cursor line, or
// around its edges, played and paused at its end; the lead time asked in its
// box, or given (whole milliseconds; false when it is not one); the player's
// speed; the frame rate shown or asked.
enum class Stretch { Line, BeforeStart, AfterEnd, FromStart, ToEnd };
bool playStretch(const EditorMemory &memory, PlayerLink &player, Stretch stretch);
bool askPlayLead(EditorMemory &memory);
bool setPlayLead(EditorMemory &memory, HostText milliseconds);
bool setPlaybackRate(PlayerLink &player, double rate);
bool chooseFrameRate(EditorMemory &memory, PlayerLink &player);
