// The player's own commands: attaching, seeking, and what the editor's input
// does with the player (following playback, F2).
#pragma once

#include "player_link.h"

#include "messages.h"

#include "../player/follow_index.h"
#include "../editor/current_editor.h"
#include "../editor/editor_memory.h"
#include "../platform/platform.h"
#include "../script/timestamp.h"

#include <vector>

// Attach (attach.cpp): lists the running players; links to the one chosen, or
// detaches. False when the menu was left.
bool attachPlayer(PlayerLink &player);
// Pauses a playing player, else sets it playing; nothing when detached.
void togglePause(PlayerLink &player);
// Seek (seek_menu.cpp).
bool showSeekMenu(const EditorMemory &memory, PlayerLink &player);
// One of its items, as if chosen (a command called by name).
bool runSeekItem(MessageId item, const EditorMemory &memory, PlayerLink &player);

// The editor's input hook (follow.cpp): Scroll Lock tracking, following
// playback on the keyless idle event, plain F2 to save and have the player
// reload. What ProcessEditorInput returns. editor: the editor's state as the
// entry point read it, so that a step asks the host for it no second time.
int processInput(PlayerLink &player, FollowIndex &index, const INPUT_RECORD &rec,
                 const EditorState &editor);
// One follow step: the cursor to the line that covers the player's time, else
// the next to start after it, as a walk from the top of the file finds them.
// trusted: taken where the index may answer (FAR 1.7x's idle event, FAR 3's
// tick); on any other event FAR 1.7x's index is not trusted and the step walks.
void followPlayback(PlayerLink &player, FollowIndex &index, const EditorState &editor,
                    bool trusted = true);
inline void followPlayback(PlayerLink &player, FollowIndex &index)
{
    followPlayback(player, index, currentEditor.state());
}
// The Scroll Lock state as last seen in an input event, for every editor.
bool scrollLockOn();
