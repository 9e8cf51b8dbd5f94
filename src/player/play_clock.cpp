// The play clock. FAR 1.7x gives a plugin no way onto its own thread between
// keys (its idle event comes about once a second, and it has no synchro
// call), so on Windows the clock is a thread of its own that talks to the
// graph from its own COM apartment, on both FAR generations alike: the graph
// is handed over through the process's global interface table, so the
// thread holds proxies of its own and never waits on FAR's thread. Natively
// the runner calls its step.
//
// mpv is watched by the same clock, over a second client connection to its
// pipe (mpv serves any number of clients) that the clock opens for each
// stretch and alone uses: the editor's own connection stays FAR's thread's,
// a pipe handle is never read from two threads, and the stretch's end is
// never made an end of file (no end or loop points are set on mpv).
#include "play_clock.h"

#include "mpv_player.h"
#include "pipe_link.h"
#include "player_services.h"

#include "../editor/editor_input.h"

#include <utility>

namespace player {

void endStretchOnKey(const INPUT_RECORD &rec)
{
    if (!isKeyEvent(rec) || !rec.Event.KeyEvent.bKeyDown || rec.Event.KeyEvent.wVirtualKeyCode == 0)
        return;
    const DroppedStretch was = dropStretch();
    if (was.graph) pause(*was.graph);
    // A connection of the key's own: the clock's may be in the middle of a request.
    if (!was.pipe.empty())
        if (std::unique_ptr<PipeLink> link = PipeLink::open(was.pipe))
            MpvPlayer(was.pipe, std::move(link)).pause();
}

StretchStep stepStretch(Timestamp position, bool running, Timestamp from, Timestamp stop)
{
    constexpr Timestamp kSeekShowsBefore = 50000;
    if (position == kNoTime || !running || position < from - kSeekShowsBefore)
        return StretchStep::Over;
    return position >= stop ? StretchStep::Pause : StretchStep::Wait;
}

namespace {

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

}  // namespace

#if !defined(_WIN32)

namespace {

struct Stretch {
    const void *owner = nullptr;
    ComRef<IMediaControl> control;
    ComRef<IMediaSeeking> seeking;
    std::unique_ptr<MpvPlayer> mpv;
    Timestamp from = 0, stop = 0;
} watched;

}  // namespace

bool watchStretch(const void *owner, const ComRef<IMediaControl> &control,
                  const ComRef<IMediaSeeking> &seeking, Timestamp from, Timestamp stop)
{
    watched = {owner, control, seeking, nullptr, from, stop};
    return true;
}

bool watchMpvStretch(const void *owner, const std::wstring &path,
                     std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop)
{
    watched = {owner, {}, {}, std::make_unique<MpvPlayer>(path, std::move(link)), from, stop};
    return true;
}

DroppedStretch dropStretch(bool)
{
    DroppedStretch was{std::move(watched.control), watched.mpv ? watched.mpv->path() : L""};
    watched = {};
    return was;
}

void dropStretchOf(const void *owner)
{
    if (owner && watched.owner == owner) watched = {};
}

void stopPlayClock() { watched = {}; }

void playClockPeriod()
{
    StretchStep step = StretchStep::Over;
    if (watched.control)
        step = lookAt(*watched.control, *watched.seeking, watched.from, watched.stop);
    else if (watched.mpv)
        step = lookAt(*watched.mpv, watched.from, watched.stop);
    if (step == StretchStep::Pause) {
        if (watched.control) pause(*watched.control);
        if (watched.mpv) watched.mpv->pause();
    }
    if (step != StretchStep::Wait) watched = {};
}

#else

namespace {

constexpr DWORD kPeriodMs = static_cast<DWORD>(kPlayClockPeriod / 10000);
// How long FAR's thread waits for the clock thread to end, and for a pause it
// is making to land before the next stretch plays; a thread still inside a
// call to a player that hangs is left to finish on its own.
constexpr DWORD kJoinBoundMs = 1000;
constexpr DWORD kPauseLandsMs = 200;

// Shared between FAR's thread and the clock's, under the lock. Nothing under
// the lock calls another process: only these fields are read or written.
struct Order {
    const void *owner = nullptr;  // the player whose stretch it is
    DWORD cookie = 0;             // the graph's IMediaControl in the global table; 0: none
    unsigned serial = 0;          // one more for each stretch
    Timestamp from = 0, stop = 0;
    bool watching = false;
    // An mpv stretch: the pipe, and the clock's connection until the thread takes it.
    std::wstring pipe;
    std::unique_ptr<jsonlines::ByteLink> link;
};

class Clock {
public:
    Clock() { InitializeCriticalSection(&lock_); }
    // At unloading, under the loader's lock, the thread could not end: ExitFAR
    // stops it first, and a thread left running holds the DLL loaded.
    ~Clock() = default;

    bool watch(const void *owner, const ComRef<IMediaControl> &control, Timestamp from,
               Timestamp stop)
    {
        if (!table_ &&
            FAILED(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IGlobalInterfaceTable, reinterpret_cast<void **>(&table_))))
            table_ = nullptr;
        if (!table_) return false;
        DWORD cookie = 0;
        if (FAILED(table_->RegisterInterfaceInGlobal(control.get(), IID_IMediaControl, &cookie)))
            return false;
        // Only now, with nothing left to fail but the thread.
        farSide_ = control;
        return place({owner, cookie, 0, from, stop, true, {}, nullptr});
    }

    bool watchMpv(const void *owner, const std::wstring &path,
                  std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop)
    {
        farSide_.reset();
        return place({owner, 0, 0, from, stop, true, path, std::move(link)});
    }

    // owner: only that player's stretch (null: any). waitForPause: a pause the
    // clock is making lands first, so that it cannot stop the next stretch.
    DroppedStretch drop(const void *owner, bool waitForPause)
    {
        EnterCriticalSection(&lock_);
        if (owner && order_.owner != owner) {
            LeaveCriticalSection(&lock_);
            return {};
        }
        const bool was = order_.watching;
        order_.watching = false;
        order_.owner = nullptr;
        const DWORD cookie = std::exchange(order_.cookie, 0);
        const std::wstring pipe = std::move(order_.pipe);
        order_.pipe.clear();
        std::unique_ptr<jsonlines::ByteLink> unused = std::move(order_.link);
        const unsigned pausing = pausing_;
        LeaveCriticalSection(&lock_);
        unused.reset();
        revoke(cookie);
        ComRef<IMediaControl> graph = std::move(farSide_);
        if (waitForPause && pausing) {
            const ULONGLONG giveUp = GetTickCount64() + kPauseLandsMs;
            while (pausingNow() == pausing && GetTickCount64() < giveUp) Sleep(1);
        }
        if (!was) return {};
        return {std::move(graph), pipe};
    }

    void stop()
    {
        drop(nullptr, false);
        farSide_.reset();
        if (thread_) {
            SetEvent(quit_);
            if (WaitForSingleObject(thread_, kJoinBoundMs) != WAIT_OBJECT_0) abandoned_ = true;
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        // A thread left inside a call still uses the event, the table and the
        // lock when it returns: they stay, as the DLL does, until it ends.
        if (abandoned_) return;
        if (quit_) {
            CloseHandle(quit_);
            quit_ = nullptr;
        }
        if (table_) {
            table_->Release();
            table_ = nullptr;
        }
    }

private:
    void revoke(DWORD cookie)
    {
        if (cookie && table_) table_->RevokeInterfaceFromGlobal(cookie);
    }

    unsigned pausingNow()
    {
        EnterCriticalSection(&lock_);
        const unsigned serial = pausing_;
        LeaveCriticalSection(&lock_);
        return serial;
    }

    // The next stretch's order, in place of the last; starts the thread when none runs.
    bool place(Order next)
    {
        EnterCriticalSection(&lock_);
        const DWORD old = std::exchange(order_.cookie, 0);
        next.serial = ++serials_;
        // The last order's unused connection closes here, outside the lock.
        std::unique_ptr<jsonlines::ByteLink> unused = std::move(order_.link);
        order_ = std::move(next);
        const bool start = !threadRunning_;
        threadRunning_ = true;  // taken before the lock goes, so only this call starts one
        LeaveCriticalSection(&lock_);
        unused.reset();
        revoke(old);
        if (!start || startThread()) return true;
        EnterCriticalSection(&lock_);
        threadRunning_ = order_.watching = false;
        const DWORD cookie = std::exchange(order_.cookie, 0);
        LeaveCriticalSection(&lock_);
        revoke(cookie);
        farSide_.reset();
        return false;
    }

    bool startThread()
    {
        if (thread_) {
            // The last stretch's thread has left its loop; one still letting go
            // of a hung player's proxies finishes on its own.
            WaitForSingleObject(thread_, kJoinBoundMs);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        if (!quit_) quit_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!quit_) return false;
        // The thread's own hold on the DLL, released as it ends
        // (FreeLibraryAndExitThread): FAR may unload the plugin meanwhile.
        HMODULE module = nullptr;
        if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                reinterpret_cast<LPCWSTR>(&Clock::run), &module))
            return false;
        auto *start = new Start{this, module};
        thread_ = CreateThread(nullptr, 0, &Clock::run, start, 0, nullptr);
        if (thread_) return true;
        delete start;
        FreeLibrary(module);
        return false;
    }

    struct Start {
        Clock *clock;
        HMODULE module;
    };

    static DWORD WINAPI run(void *parameter)
    {
        const Start start = *static_cast<Start *>(parameter);
        delete static_cast<Start *>(parameter);
        start.clock->watchInOwnApartment();
        FreeLibraryAndExitThread(start.module, 0);
        return 0;
    }

    // The order's news for the thread, taken under the lock with no call out.
    struct News {
        bool watching = false, fresh = false;
        unsigned serial = 0;
        DWORD cookie = 0;
        Timestamp from = 0, stop = 0;
        std::wstring pipe;
        std::unique_ptr<jsonlines::ByteLink> link;
    };

    News newsSince(unsigned held)
    {
        News news;
        EnterCriticalSection(&lock_);
        news.watching = order_.watching;
        if (!news.watching) {
            threadRunning_ = false;  // the next stretch starts a thread of its own
        } else if (order_.serial != held) {
            news.fresh = true;
            news.serial = order_.serial;
            news.cookie = order_.cookie;
            news.from = order_.from;
            news.stop = order_.stop;
            news.pipe = order_.pipe;
            news.link = std::move(order_.link);
        }
        LeaveCriticalSection(&lock_);
        return news;
    }

    // The stretch is over by itself: it is no longer watched, and its graph
    // leaves the global table, unless a newer order took its place.
    void endedByItself(unsigned held)
    {
        EnterCriticalSection(&lock_);
        DWORD cookie = 0;
        if (order_.serial == held && order_.watching) {
            order_.watching = false;
            cookie = std::exchange(order_.cookie, 0);
        }
        LeaveCriticalSection(&lock_);
        revoke(cookie);
    }

    // True when the pause decided for stretch held is still this clock's to
    // make; the next stretch then waits for it to land.
    bool startPause(unsigned held)
    {
        EnterCriticalSection(&lock_);
        const bool current = order_.serial == held && order_.watching;
        if (current) pausing_ = held;
        LeaveCriticalSection(&lock_);
        return current;
    }

    void pauseLanded()
    {
        EnterCriticalSection(&lock_);
        pausing_ = 0;
        LeaveCriticalSection(&lock_);
    }

    void watchInOwnApartment()
    {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Windows' timer ticks every 15.6 ms by default: a period of 10 ms, and
        // a stop within a frame, needs 1 ms while a stretch plays.
        const bool fineTimer = timeBeginPeriod(1) == TIMERR_NOERROR;
        ComRef<IMediaControl> control;
        ComRef<IMediaSeeking> seeking;
        std::unique_ptr<MpvPlayer> mpv;
        unsigned held = 0;
        Timestamp from = 0, stop = 0;
        // Waits on the quit event alone, so that ExitFAR ends a period at once.
        // The thread leaves its loop only with threadRunning_ cleared under the
        // lock (or at ExitFAR), so that the next stretch starts a thread of its own.
        while (WaitForMultipleObjects(1, &quit_, FALSE, kPeriodMs) == WAIT_TIMEOUT) {
            News news = newsSince(held);
            if (!news.watching) break;
            // Whatever a hung or vanished player throws ends its stretch quietly:
            // nothing of it may reach FAR.
            try {
                if (news.fresh) {
                    held = news.serial;
                    from = news.from;
                    stop = news.stop;
                    seeking.reset();
                    control.reset();
                    mpv.reset();
                    if (news.link)
                        mpv = std::make_unique<MpvPlayer>(news.pipe, std::move(news.link));
                    else if (news.cookie && table_)
                        table_->GetInterfaceFromGlobal(news.cookie, IID_IMediaControl,
                                                       control.putVoid());
                    if (control) control->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
                }
                StretchStep step = StretchStep::Over;
                if (mpv)
                    step = lookAt(*mpv, from, stop);
                else if (control && seeking)
                    step = lookAt(*control, *seeking, from, stop);
                if (step == StretchStep::Pause && startPause(held)) {
                    if (mpv)
                        mpv->pause();
                    else
                        pause(*control);
                    pauseLanded();
                }
                if (step != StretchStep::Wait) endedByItself(held);
            } catch (...) {
                pauseLanded();
                endedByItself(held);
            }
        }
        try {
            seeking.reset();
            control.reset();
            mpv.reset();
        } catch (...) {
        }
        if (fineTimer) timeEndPeriod(1);
        if (SUCCEEDED(com)) CoUninitialize();
    }

    CRITICAL_SECTION lock_;
    Order order_;
    unsigned serials_ = 0;
    unsigned pausing_ = 0;  // the stretch whose pause the thread is making; 0: none
    bool threadRunning_ = false;
    bool abandoned_ = false;  // ExitFAR's wait ran out: the thread still runs
    HANDLE thread_ = nullptr;
    HANDLE quit_ = nullptr;
    IGlobalInterfaceTable *table_ = nullptr;
    ComRef<IMediaControl> farSide_;  // FAR's thread's own reference to the watched graph
};

Clock clock;

}  // namespace

bool watchStretch(const void *owner, const ComRef<IMediaControl> &control,
                  const ComRef<IMediaSeeking> &, Timestamp from, Timestamp stop)
{
    return clock.watch(owner, control, from, stop);
}

bool watchMpvStretch(const void *owner, const std::wstring &path,
                     std::unique_ptr<jsonlines::ByteLink> link, Timestamp from, Timestamp stop)
{
    return clock.watchMpv(owner, path, std::move(link), from, stop);
}

DroppedStretch dropStretch(bool forNext) { return clock.drop(nullptr, forNext); }

void dropStretchOf(const void *owner)
{
    if (owner) clock.drop(owner, false);
}

void stopPlayClock() { clock.stop(); }

#endif

}  // namespace player
