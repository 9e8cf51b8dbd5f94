// The Play menu: the player's speed, and the frame rate of the frame commands.
#pragma once

#include "player_link.h"

#include "messages.h"

#include "../editor/editor_memory.h"
#include "../platform/host_text.h"

bool showPlayMenu(EditorMemory &memory, PlayerLink &player);
// One of its items, as if chosen (a command called by name).
bool runPlayItem(MessageId item, EditorMemory &memory, PlayerLink &player);
// The lead time given whole, in milliseconds; false when it is not one.
bool setPlayLead(EditorMemory &memory, HostText milliseconds);
