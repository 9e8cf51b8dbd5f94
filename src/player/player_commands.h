// The player's own commands: attaching, seeking, and what the editor's input
// does with the player (following playback, F2).
#pragma once

#include "player_link.h"

#include "../platform/platform.h"
#include "../script/timestamp.h"

#include <vector>

// Attach (attach.cpp): lists the running players; links to the one chosen, or
// detaches. False when the menu was left.
bool attachPlayer(PlayerLink &player);
// Pauses a playing player, else sets it playing; nothing when detached.
void togglePause(const PlayerLink &player);
// Seek (seek_menu.cpp).
bool showSeekMenu(const PlayerLink &player);

// The editor's input hook (follow.cpp): Scroll Lock tracking, following
// playback on the keyless idle event, plain F2 to save and have the player
// reload. What ProcessEditorInput returns.
int processInput(const PlayerLink &player, std::vector<Timestamp> &followStarts,
                 const INPUT_RECORD &rec);
// One follow step: the cursor to the line that covers the player's time, else
// the next to start after it. starts: the walk's buffer, kept between steps.
void followPlayback(const PlayerLink &player, std::vector<Timestamp> &starts);
// The Scroll Lock state as last seen in an input event, for every editor.
bool scrollLockOn();
