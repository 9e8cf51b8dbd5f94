// The clock that ends a play command's stretch: it watches the graph's
// position on a short period and pauses the graph at the stretch's stop.
// It never sets a stop position: reaching one is an end of stream to the
// players, after which they may rewind, close the file or open the next.
#pragma once

#include "clock_seam.h"
#include "json_lines.h"

#include "../platform/com_ref.h"
#include "../script/timestamp.h"

#include <functional>
#include <memory>
#include <string>

namespace player {

// How often the clock looks at the position: a stop lands within a period.
inline constexpr Timestamp kPlayClockPeriod = 10 * 10000;  // 10 ms
// How long FAR's thread waits for the clock's thread to end, and for it to
// pause or let go of a stretch; a thread still inside a call to a player that
// hangs is left to finish on its own.
inline constexpr unsigned kJoinBoundMs = 1000;
inline constexpr unsigned kPauseLandsMs = 200;
// How long a play command waits for the clock's thread to seek and run the graph.
inline constexpr unsigned kStartBoundMs = 1000;

// What the clock's thread made of a stretch it was to start.
enum class StretchStart { Playing, Refused, NoAnswer };

// What one look at a playing stretch decides.
enum class StretchStep { Wait, Pause, Over };

// position: kNoTime when the graph does not answer. Over when the player no
// longer plays, or went back before the stretch (it looped, rewound, or its
// user sought): the stretch is no longer this command's to end. A seek to from
// may show a frame up to 5 ms before it (mpv's exact seek), which is not before.
StretchStep stepStretch(Timestamp position, bool running, Timestamp from, Timestamp stop);

// The clock: one thread at a time, which lives while a stretch is watched.
// Its calls are FAR's thread's; the thread talks to the player alone, and FAR's
// thread waits for it only within a bound.
class PlayClock {
public:
    using SeamMaker = std::function<std::unique_ptr<ClockSeam>()>;
    explicit PlayClock(SeamMaker makeSeam = platformClockSeam);
    ~PlayClock();
    PlayClock(const PlayClock &) = delete;
    PlayClock &operator=(const PlayClock &) = delete;

    // Watches the graph from now on, which plays from from, to pause it at
    // stop; a stretch still watched is dropped. owner: the player it belongs
    // to (dropOf). False, watching nothing, when the graph cannot be handed
    // over or no thread starts.
    bool watch(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
               Timestamp stop);
    // The same, the clock's thread first seeking the graph to from and running
    // it, which FAR's thread waits for within kStartBoundMs: a graph that hangs
    // cannot hold a play command. Refused: the graph refused the seek or the
    // run, or could not be handed over. NoAnswer: the bound passed; the stretch
    // is dropped, and a run that lands later is paused again.
    StretchStart start(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
                       Timestamp stop);
    // The same for mpv at the pipe of that path, watched over a client
    // connection of the clock's own (link), which from now on only the clock uses.
    bool watchMpv(const void *owner, const std::wstring &path,
                  std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop);
    // Stops watching and waits, within a bound, for the clock to let go of the
    // stretch: a pause it is making lands first, so that it cannot stop the next.
    void drop();
    // The same for that player's stretch only: the player is going (its editor
    // closed or was detached), and is left as it plays.
    void dropOf(const void *owner);
    // The stretch watched is paused now, by the clock's thread; FAR's thread
    // waits for the pause within kPauseLandsMs.
    void pauseNow();
    // The clock ends, and with it every reference it holds; the thread is
    // joined within kJoinBoundMs, else left to finish on its own.
    void stop();
    // True while the clock's thread is still inside the call into that
    // player's graph that a key's pause or a play command gave up waiting
    // for: FAR's thread then asks that graph nothing until the call returns.
    bool hangs(const void *owner);

    struct Shared;  // what FAR's thread and the clock's share, under the seam's lock

private:
    Shared &shared();
    void endWatch(const void *owner);
    bool placeGraph(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
                    Timestamp stop, bool startFirst);

    SeamMaker makeSeam_;
    std::shared_ptr<Shared> shared_;  // the thread holds it too, and may outlive the clock
};

// The plugin's clock, on FAR's thread.
StretchStart startStretch(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
                          Timestamp stop);
bool watchMpvStretch(const void *owner, const std::wstring &path,
                     std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop);
// A stretch is about to play: the last one's watch ends.
void dropStretch();
// Its player is going: the stretch of that player, if it is the one watched, ends.
void dropStretchOf(const void *owner);
// A key pressed in an editor ends a stretch still being watched: the player pauses there.
// FAR 1.7x's idle event, a key event without a key, is no key of the user's.
void endStretchOnKey(const INPUT_RECORD &rec);
// The player's graph is known to hang (PlayClock::hangs): its calls from
// FAR's thread would wait for it.
bool playerHangs(const void *owner);
// At ExitFAR. Never waits without bound: a clock thread still inside a call to
// a player that hangs finishes on its own, keeping the DLL loaded until it returns.
void stopPlayClock();

}  // namespace player
