// The calls on a player's filter graph and main window. A player that quit while
// attached fails its calls without writing their results, so every result read
// here is initialised first and a failed call reads as "not running" or "no time".
#pragma once

#include "../platform/platform.h"
#include "../script/timestamp.h"

namespace player {

// How long GetState may wait for a graph that is changing state.
inline constexpr LONG kStateTimeout = 1500;

// The player's own window command numbers, sent as WM_COMMAND.
enum Command : WPARAM {
    ReloadSubtitles = 2302,
    FrameForward = 891,
    FrameBack = 892,
};

// False when the graph is stopped or paused, or does not answer.
bool isRunning(IMediaControl &control);
void run(IMediaControl &control);
void pause(IMediaControl &control);

// The current media position, or -1 when the graph does not answer.
Timestamp currentPosition(IMediaSeeking &seeking);
// Moves playback to t, passed on unchanged; the stop position is left alone.
void seekTo(IMediaSeeking &seeking, Timestamp t);

// Sent: waits until the player has handled it. A null window receives nothing.
void sendCommand(HWND window, Command command);
// Posted: returns at once.
void postCommand(HWND window, Command command);

}  // namespace player
