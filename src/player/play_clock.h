// The clock that ends a play command's stretch: it watches the graph's
// position on a short period and pauses the graph at the stretch's stop.
// It never sets a stop position: reaching one is an end of stream to the
// players, after which they may rewind, close the file or open the next.
#pragma once

#include "json_lines.h"

#include "../platform/com_ref.h"
#include "../script/timestamp.h"

#include <memory>
#include <string>

namespace player {

// How often the clock looks at the position: a stop lands within a period.
inline constexpr Timestamp kPlayClockPeriod = 10 * 10000;  // 10 ms

// What one look at a playing stretch decides.
enum class StretchStep { Wait, Pause, Over };

// position: kNoTime when the graph does not answer. Over when the player no
// longer plays, or went back before the stretch (it looped, rewound, or its
// user sought): the stretch is no longer this command's to end. A seek to from
// may show a frame up to 5 ms before it (mpv's exact seek), which is not before.
StretchStep stepStretch(Timestamp position, bool running, Timestamp from, Timestamp stop);

// Watches the graph from now on, which plays from from, to pause it at stop;
// a stretch still being watched is dropped. owner: the player it belongs to,
// whose end ends it (dropStretchOf). False, watching nothing, when the graph
// cannot be handed to the clock. On FAR's thread.
bool watchStretch(const void *owner, const ComRef<IMediaControl> &control,
                  const ComRef<IMediaSeeking> &seeking, Timestamp from, Timestamp stop);
// The same for mpv at the pipe of that path, watched over a client connection
// of the clock's own (link), which from now on only the clock uses.
bool watchMpvStretch(const void *owner, const std::wstring &path,
                     std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop);

// The player of the stretch that was being watched: a graph, or an mpv pipe's path.
struct DroppedStretch {
    ComRef<IMediaControl> graph;
    std::wstring pipe;
    explicit operator bool() const { return graph || !pipe.empty(); }
};
// Stops watching; what the stretch played on, or nothing. On FAR's thread.
// forNext: a stretch is about to play, and a pause the clock is making for
// the last one lands first (briefly waited for), so that it cannot stop the next.
DroppedStretch dropStretch(bool forNext = false);
// Stops watching the stretch of that player, if it is the one watched, and
// lets go of every reference the clock holds for it: the player is going (its
// editor closed or was detached). The player is left as it plays.
void dropStretchOf(const void *owner);
// A key pressed in an editor ends a stretch still being watched: the player pauses there.
// FAR 1.7x's idle event, a key event without a key, is no key of the user's.
void endStretchOnKey(const INPUT_RECORD &rec);
// At ExitFAR: the clock ends, and with it every reference it holds. Never
// waits without bound: a clock thread still inside a call to a player that
// hangs finishes on its own, keeping the DLL loaded until it returns.
void stopPlayClock();

#if !defined(_WIN32)
// The native build has no clock thread: the runner calls one period's step.
void playClockPeriod();
#endif

}  // namespace player
