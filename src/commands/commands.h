// The editing commands, each a function of what it needs: the editor's memory,
// the player link, or nothing but the current editor. The menu tables name
// them. A command that can be cancelled returns true when done, which closes
// the menus above it, and false when cancelled, which shows its menu again.
#pragma once

#include "player_link.h"

#include "../editor/editor_memory.h"
#include "../editor/lasting_settings.h"
#include "../script/timestamp.h"

#include "messages.h"

#include <optional>

// Menus (timing_menu.cpp, phrase_menu.cpp, style_menu.cpp), and one item of a
// menu run as if chosen (a command called by name).
bool showTimingMenu(EditorMemory &memory, PlayerLink &player);
bool showPhraseMenu(const EditorMemory &memory, PlayerLink &player);
bool showStyleMenu();
bool runTimingItem(MessageId item, EditorMemory &memory, PlayerLink &player);
bool runPhraseItem(MessageId item, const EditorMemory &memory, PlayerLink &player);
// The style the script defines by that name into the cursor line; false when
// the script defines none so named.
bool setStyleNamed(HostText name);

// The player's position as the cursor line's end, as Set end writes it, then
// the cursor down to the next dialogue line; the chained form also starts that
// line there (next_line.cpp). The last line keeps the cursor.
bool setEndAndGoToNext(const EditorMemory &memory, PlayerLink &player);
bool setEndAndStartNext(const EditorMemory &memory, PlayerLink &player);

// Timing (shift.cpp, repeat_shift.cpp, duration.cpp). Shift remembers its
// amount; with an amount given it shows the scope menu and walks without the dialog.
bool shiftTimes(EditorMemory &memory, PlayerLink &player,
                std::optional<Timestamp> amount = std::nullopt);
bool repeatLastShift(EditorMemory &memory, PlayerLink &player);
void changeDuration(const EditorMemory &memory, PlayerLink &player);

// The timing tools (sync_two_lines.cpp, snap_to_next.cpp, next_overlap.cpp,
// reading_speed.cpp, next_too_fast.cpp).
bool syncByTwoLines(EditorMemory &memory, PlayerLink &player);
void snapToNextLine(EditorMemory &memory);
void goToNextOverlap();
void showReadingSpeed(EditorMemory &memory);
void goToNextTooFast(EditorMemory &memory);

// Keyframes and the timing pass (load_keyframes.cpp, timing_pass.cpp). A list
// without a frame rate of its own goes by the player's or the one typed; so do
// the pass's values in frames.
void loadKeyframes(EditorMemory &memory, PlayerLink &player);
bool runTimingPass(EditorMemory &memory, PlayerLink &player);
// Sort by start time (sort_by_start.cpp): the dialogue lines of a scope in
// time order, each with the lines above it that are no dialogue.
bool sortByStartTime();
// Make keyframes from the video (make_keyframes.cpp): the player's video read
// by FFmpeg's tools; false when its menu was cancelled.
bool makeKeyframes(EditorMemory &memory, PlayerLink &player);
// The loaded cuts around the player's position (keyframe_cuts.cpp): the player
// to the cut before (direction -1) or after (1) it; the cursor line on the
// scene it shows, or its start on the cut at or before it, or its end on the
// first cut after it. Each says so when there is no list or no such cut.
bool seekToKeyframe(const EditorMemory &memory, PlayerLink &player, int direction);
bool snapLineToScene(const EditorMemory &memory, PlayerLink &player);
bool startAtCutBefore(const EditorMemory &memory, PlayerLink &player);
bool endAtCutAfter(const EditorMemory &memory, PlayerLink &player);

// Phrases (phrase_editor.cpp, split_line.cpp, join_line.cpp, move_line.cpp,
// shared_phrases.cpp). The phrase editor pauses a playing player while it is open.
void editPhrases(PlayerLink &player);
void splitLine();
// A paused player divides the line at the frame it shows, where the rate is known.
void splitLineTimed(PlayerLink &player, const EditorMemory &memory);
void joinNextLine();
void moveLineUp();
void moveLineDown();
void extractSharedPhrases();

// The settings dialog of Plugins configuration (configure.cpp): what was stored,
// for the open editors to take; nothing when it was cancelled.
std::optional<LastingSettings> configureSettings();
