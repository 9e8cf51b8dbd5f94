// The calls on a player's filter graph and main window. A player that quit while
// attached fails its calls without writing their results, so every result read
// here is initialised first and a failed call reads as "not running" or "no time".
#pragma once

#include "player_kind.h"

#include "../platform/platform.h"
#include "../script/timestamp.h"

#include <optional>
#include <string>

namespace player {

// How long GetState may wait for a graph that is changing state.
inline constexpr LONG kStateTimeout = 1500;

// False when the graph is stopped or paused, or does not answer.
bool isRunning(IMediaControl &control);
// False when the graph does not answer.
bool run(IMediaControl &control);
void pause(IMediaControl &control);

// The current media position, or -1 when the graph does not answer.
Timestamp currentPosition(IMediaSeeking &seeking);
// Moves playback to t, passed on unchanged; the stop position is left alone.
bool seekTo(IMediaSeeking &seeking, Timestamp t);  // false when the graph does not answer

// The playback rate (1 is normal speed), or nothing when the graph does not answer.
std::optional<double> playbackRate(IMediaSeeking &seeking);
// False when the player refuses the rate; it then keeps the one it had.
bool setPlaybackRate(IMediaSeeking &seeking, double rate);

// True when the graph plays sound: the main graph of a player, where a seek
// preview's graph has no audio renderer.
bool hasAudioRenderer(IUnknown &graph);

// How long one video frame lasts (100 ns units), as the graph's video reports
// it; nothing where it cannot be read, as with some video renderers.
std::optional<Timestamp> frameDuration(IUnknown &graph);

// The file the graph's source filter reads, as the player opened it; nothing
// when no filter of the graph reads a file, or the graph does not answer.
std::optional<std::wstring> sourceFile(IUnknown &graph);

// The action by the window command number of the player's kind, as WM_COMMAND.
// Sent: waits until the player has handled it. A null window receives nothing.
void sendCommand(HWND window, Kind kind, Action action);
// Posted: returns at once.
void postCommand(HWND window, Kind kind, Action action);

}  // namespace player
