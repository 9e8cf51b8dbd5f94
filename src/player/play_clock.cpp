// The play clock, the same on every build: FAR's thread places an order (the
// stretch to watch, numbered) and the clock's thread, which alone talks to the
// player, looks at it each period, pauses it at its stop and lets go of it.
// What differs between Windows and the native build (the thread, its lock and
// waits, the apartment the graph is handed over to) comes through the seam.
//
// mpv is watched by the same clock, over a second client connection to its
// pipe (mpv serves any number of clients) that the clock opens for each
// stretch and alone uses: the editor's own connection stays FAR's thread's,
// a pipe handle is never read from two threads, and the stretch's end is
// never made an end of file (no end or loop points are set on mpv).
#include "play_clock.h"

#include "mpv_player.h"
#include "player_services.h"

#include "../editor/editor_input.h"

#include <utility>

namespace player {

StretchStep stepStretch(Timestamp position, bool running, Timestamp from, Timestamp stop)
{
    constexpr Timestamp kSeekShowsBefore = 50000;
    if (position == kNoTime || !running || position < from - kSeekShowsBefore)
        return StretchStep::Over;
    return position >= stop ? StretchStep::Pause : StretchStep::Wait;
}

namespace {

constexpr unsigned kPeriodMs = static_cast<unsigned>(kPlayClockPeriod / 10000);

// One look at the graph: what to do with its stretch.
StretchStep lookAt(IMediaControl &control, IMediaSeeking &seeking, Timestamp from, Timestamp stop)
{
    const bool running = isRunning(control);
    const Timestamp position = running ? currentPosition(seeking) : kNoTime;
    return stepStretch(position, running, from, stop);
}

// The same look over the clock's connection to mpv; a lost connection ends the
// stretch (the editor's link says so at its next command).
StretchStep lookAt(MpvPlayer &mpv, Timestamp from, Timestamp stop)
{
    const bool running = mpv.isRunning();
    const Timestamp position = running ? mpv.position() : kNoTime;
    return stepStretch(position, running, from, stop);
}

// The stretch FAR's thread wants watched.
struct Order {
    const void *owner = nullptr;  // the player whose stretch it is
    HandedGraph graph = 0;        // the graph handed over; 0: none, or an mpv stretch
    unsigned serial = 0;          // one more for each stretch
    Timestamp from = 0, stop = 0;
    bool watching = false;
    bool startFirst = false;  // the thread seeks to from and runs the graph first
    bool pauseNow = false;    // a key: paused at once, wherever it is
    // An mpv stretch: the pipe, and the clock's connection until the thread takes it.
    std::wstring pipe;
    std::unique_ptr<jsonlines::ByteLink> link;
};

}  // namespace

struct PlayClock::Shared {
    explicit Shared(std::unique_ptr<ClockSeam> made) : seam(std::move(made)) {}
    const std::unique_ptr<ClockSeam> seam;
    // Under the seam's lock; nothing under it calls out.
    Order order;
    unsigned serials = 0;
    unsigned settled = 0;  // the last order the thread has done with: paused, let go
    unsigned started = 0;  // the last order the thread has started (startFirst)
    bool startPlays = false;  // and whether its seek and run succeeded
    bool threadRunning = false;
    unsigned steps = 0;  // the thread's steps whose calls into the player have all returned
    // The player whose graph kept a step past FAR's bound, and the steps done
    // when FAR's thread asked: it hangs until the next step is done.
    const void *hungOwner = nullptr;
    unsigned hungSteps = 0;
};

namespace {

using Shared = PlayClock::Shared;

class Locked {
public:
    explicit Locked(ClockSeam &seam) : seam_(seam) { seam_.lock(); }
    ~Locked() { seam_.unlock(); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    ClockSeam &seam_;
};

// The order's news for the thread, taken under the lock with no call out.
struct News {
    bool watching = false, fresh = false, pauseNow = false, startFirst = false;
    unsigned serial = 0;
    HandedGraph graph = 0;
    Timestamp from = 0, stop = 0;
    std::wstring pipe;
    std::unique_ptr<jsonlines::ByteLink> link;
};

News newsSince(Shared &s, unsigned held)
{
    News news;
    const Locked hold(*s.seam);
    Order &order = s.order;
    news.watching = order.watching;
    if (!news.watching) return news;
    news.pauseNow = order.pauseNow;
    if (order.serial != held) {
        news.fresh = true;
        news.startFirst = order.startFirst;
        news.serial = order.serial;
        news.graph = order.graph;
        news.from = order.from;
        news.stop = order.stop;
        news.pipe = order.pipe;
        news.link = std::move(order.link);
    }
    return news;
}

// True when stretch held is still the clock's to pause.
bool stillWatched(Shared &s, unsigned held)
{
    const Locked hold(*s.seam);
    return s.order.serial == held && s.order.watching;
}

// Under the lock, on FAR's thread: the step the thread was in, or began, when
// FAR's thread asked (asked: the steps done then) has kept it past its bound.
void markHung(Shared &s, const void *owner, unsigned asked)
{
    if (s.steps != asked) return;  // it came back meanwhile
    s.hungOwner = owner;
    s.hungSteps = asked;
}

// The thread has seeked and run the graph for stretch held (plays) or could not.
void startDone(Shared &s, unsigned held, bool plays)
{
    {
        const Locked hold(*s.seam);
        s.started = held;
        s.startPlays = plays;
        ++s.steps;
    }
    s.seam->answered();
}

// The stretch is over by itself: it is no longer watched, and its graph's
// hand-over ends, unless a newer order took its place.
void endedByItself(Shared &s, unsigned held)
{
    HandedGraph graph = 0;
    {
        const Locked hold(*s.seam);
        if (s.order.serial == held && s.order.watching) {
            s.order.watching = false;
            graph = std::exchange(s.order.graph, 0);
        }
    }
    s.seam->withdraw(graph);
}

// The thread has let go of everything it held: it ends unless a newer order
// is waiting, and tells FAR's thread, which may be waiting for it.
bool done(Shared &s)
{
    bool ends = false;
    {
        const Locked hold(*s.seam);
        if (!s.order.watching) {
            s.settled = s.order.serial;
            s.threadRunning = false;  // the next stretch starts a thread of its own
            ends = true;
        }
    }
    s.seam->answered();
    return ends;
}

void runClock(Shared &s)
{
    ClockSeam &seam = *s.seam;
    ComRef<IMediaControl> control;
    ComRef<IMediaSeeking> seeking;
    std::unique_ptr<MpvPlayer> mpv;
    unsigned held = 0;
    Timestamp from = 0, stop = 0;
    // Every reference the thread holds; a hung or vanished player's release
    // throws nothing into FAR.
    auto letGo = [&] {
        try {
            seeking.reset();
            control.reset();
            mpv.reset();
        } catch (...) {
        }
    };
    bool letGoByDone = false;
    // A period first: FAR's thread is still starting the stretch as the thread starts.
    while (seam.waitPeriod(kPeriodMs)) {
        News news = newsSince(s, held);
        if (!news.watching) {
            letGo();
            if ((letGoByDone = done(s))) break;
            continue;
        }
        StretchStep step = StretchStep::Over;
        // Whatever a hung or vanished player throws ends its stretch quietly.
        try {
            if (news.fresh) {
                letGo();
                held = news.serial;
                from = news.from;
                stop = news.stop;
                if (news.link)
                    mpv = std::make_unique<MpvPlayer>(news.pipe, std::move(news.link),
                                                      MpvPlayer::Stretches::None);
                else
                    control = seam.takeOver(news.graph);
                if (control) control->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
                if (news.startFirst) {
                    bool plays = control && seeking && seekTo(*seeking, from) &&
                                 stillWatched(s, held) && run(*control);
                    // A run that landed after the command gave up on it is undone.
                    if (plays && !stillWatched(s, held)) {
                        pause(*control);
                        plays = false;
                    }
                    startDone(s, held, plays);
                    // Its first look is a period on, as a watched stretch's;
                    // one that did not start is over before it began.
                    if (plays) continue;
                    control.reset();
                }
            }
            if (news.pauseNow)
                step = StretchStep::Pause;
            else if (mpv)
                step = lookAt(*mpv, from, stop);
            else if (control && seeking)
                step = lookAt(*control, *seeking, from, stop);
            if (step == StretchStep::Pause && stillWatched(s, held)) {
                if (mpv)
                    mpv->pause();
                else if (control)
                    pause(*control);
            }
        } catch (...) {
            step = StretchStep::Over;
        }
        {
            const Locked hold(seam);
            ++s.steps;
        }
        if (step == StretchStep::Wait) continue;
        letGo();
        endedByItself(s, held);
        if ((letGoByDone = done(s))) break;
    }
    letGo();
    // Once done() has let the thread go, the next order may already have
    // started a thread of its own: threadRunning is that one's now.
    if (!letGoByDone) {
        const Locked hold(seam);
        s.threadRunning = false;
    }
    seam.answered();
}

// The order to watch owner's stretch from from to stop, on whatever it plays.
Order stretchOrder(const void *owner, Timestamp from, Timestamp stop)
{
    Order order;
    order.owner = owner;
    order.from = from;
    order.stop = stop;
    order.watching = true;
    return order;
}

// The next stretch's order, in place of the last; starts the thread when none runs.
bool place(const std::shared_ptr<Shared> &shared, Order next)
{
    Shared &s = *shared;
    ClockSeam &seam = *s.seam;
    HandedGraph old = 0;
    std::unique_ptr<jsonlines::ByteLink> unused;
    bool start = false;
    {
        const Locked hold(seam);
        old = std::exchange(s.order.graph, 0);
        unused = std::move(s.order.link);
        next.serial = ++s.serials;
        s.order = std::move(next);
        start = !s.threadRunning;
        s.threadRunning = true;  // taken under the lock, so that only this call starts one
    }
    // The last order's unused connection and hand-over end outside the lock.
    unused.reset();
    seam.withdraw(old);
    if (!start || seam.start([shared] { runClock(*shared); })) return true;
    HandedGraph graph = 0;
    {
        const Locked hold(seam);
        s.threadRunning = s.order.watching = false;
        graph = std::exchange(s.order.graph, 0);
        unused = std::move(s.order.link);
    }
    unused.reset();
    seam.withdraw(graph);
    return false;
}

}  // namespace

PlayClock::PlayClock(SeamMaker makeSeam) : makeSeam_(std::move(makeSeam)) {}

// At unloading no thread runs (one would hold the DLL loaded); natively the
// process's end lets go of a thread still watching.
PlayClock::~PlayClock() { stop(); }

PlayClock::Shared &PlayClock::shared()
{
    if (!shared_) shared_ = std::make_shared<Shared>(makeSeam_());
    return *shared_;
}

bool PlayClock::watch(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
                      Timestamp stop)
{
    return placeGraph(owner, control, from, stop, false);
}

bool PlayClock::placeGraph(const void *owner, const ComRef<IMediaControl> &control,
                           Timestamp from, Timestamp stop, bool startFirst)
{
    Shared &s = shared();
    const HandedGraph graph = s.seam->handOver(control);
    if (!graph) return false;
    Order next = stretchOrder(owner, from, stop);
    next.graph = graph;
    next.startFirst = startFirst;
    return place(shared_, std::move(next));
}

StretchStart PlayClock::start(const void *owner, const ComRef<IMediaControl> &control,
                              Timestamp from, Timestamp stop)
{
    if (!placeGraph(owner, control, from, stop, true)) return StretchStart::Refused;
    const std::shared_ptr<Shared> keep = shared_;
    Shared &s = *keep;
    unsigned serial = 0, asked = 0;
    {
        const Locked hold(*s.seam);
        serial = s.order.serial;
        asked = s.steps;
    }
    s.seam->wake();  // no period first: the command waits
    const bool answered = s.seam->awaitAnswer(
        [&] { return s.started >= serial || !s.threadRunning; }, kStartBoundMs);
    bool plays = false;
    {
        const Locked hold(*s.seam);
        plays = s.started == serial && s.startPlays;
    }
    if (answered) return plays ? StretchStart::Playing : StretchStart::Refused;
    endWatch(owner);
    const Locked hold(*s.seam);
    markHung(s, owner, asked);
    return StretchStart::NoAnswer;
}

bool PlayClock::watchMpv(const void *owner, const std::wstring &path,
                         std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop)
{
    shared();
    Order next = stretchOrder(owner, from, stop);
    next.pipe = path;
    next.link = std::move(link);
    return place(shared_, std::move(next));
}

void PlayClock::endWatch(const void *owner)
{
    if (!shared_) return;
    const std::shared_ptr<Shared> keep = shared_;
    Shared &s = *keep;
    ClockSeam &seam = *s.seam;
    HandedGraph graph = 0;
    std::unique_ptr<jsonlines::ByteLink> unused;
    unsigned serial = 0;
    bool letGoLeft = false;
    {
        const Locked hold(seam);
        // A player going takes its mark with it: a later one may be given its address.
        if (owner && s.hungOwner == owner) s.hungOwner = nullptr;
        if (owner && s.order.owner != owner) return;
        s.order.watching = s.order.pauseNow = false;
        s.order.owner = nullptr;
        s.order.pipe.clear();
        graph = std::exchange(s.order.graph, 0);
        unused = std::move(s.order.link);
        serial = s.order.serial;
        letGoLeft = s.threadRunning && s.settled < serial;
    }
    unused.reset();
    seam.withdraw(graph);
    if (!letGoLeft) return;
    seam.wake();
    seam.awaitAnswer([&] { return s.settled >= serial || !s.threadRunning; }, kPauseLandsMs);
}

void PlayClock::drop() { endWatch(nullptr); }

void PlayClock::dropOf(const void *owner)
{
    if (owner) endWatch(owner);
}

void PlayClock::pauseNow()
{
    if (!shared_) return;
    const std::shared_ptr<Shared> keep = shared_;
    Shared &s = *keep;
    unsigned serial = 0, asked = 0;
    const void *owner = nullptr;
    {
        const Locked hold(*s.seam);
        // A pause already asked for and not landed (its player hangs): the
        // next key does not wait for it again.
        if (!s.order.watching || s.order.pauseNow) return;
        s.order.pauseNow = true;
        serial = s.order.serial;
        owner = s.order.owner;
        asked = s.steps;
    }
    s.seam->wake();
    if (s.seam->awaitAnswer([&] { return s.settled >= serial || !s.threadRunning; },
                            kPauseLandsMs))
        return;
    const Locked hold(*s.seam);
    markHung(s, owner, asked);
}

bool PlayClock::hangs(const void *owner)
{
    if (!shared_ || !owner) return false;
    Shared &s = *shared_;
    const Locked hold(*s.seam);
    return s.threadRunning && s.hungOwner == owner && s.steps == s.hungSteps;
}

void PlayClock::stop()
{
    const std::shared_ptr<Shared> s = std::move(shared_);
    if (!s) return;
    ClockSeam &seam = *s->seam;
    HandedGraph graph = 0;
    std::unique_ptr<jsonlines::ByteLink> unused;
    {
        const Locked hold(seam);
        s->order.watching = false;
        s->order.owner = s->hungOwner = nullptr;
        graph = std::exchange(s->order.graph, 0);
        unused = std::move(s->order.link);
    }
    unused.reset();
    seam.withdraw(graph);
    seam.quit();
    // A thread still inside a call keeps its own hold on what it shares.
    seam.join(kJoinBoundMs);
}

namespace {

PlayClock &pluginClock()
{
    static PlayClock clock;
    return clock;
}

}  // namespace

bool watchMpvStretch(const void *owner, const std::wstring &path,
                     std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop)
{
    return pluginClock().watchMpv(owner, path, std::move(link), from, stop);
}

StretchStart startStretch(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
                          Timestamp stop)
{
    return pluginClock().start(owner, control, from, stop);
}

void dropStretch() { pluginClock().drop(); }

void dropStretchOf(const void *owner) { pluginClock().dropOf(owner); }

bool playerHangs(const void *owner) { return pluginClock().hangs(owner); }

void endStretchOnKey(const INPUT_RECORD &rec)
{
    if (!isKeyEvent(rec) || !rec.Event.KeyEvent.bKeyDown || rec.Event.KeyEvent.wVirtualKeyCode == 0)
        return;
    pluginClock().pauseNow();
}

void stopPlayClock() { pluginClock().stop(); }

}  // namespace player
