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

// One look at the graph; true while the stretch is still to be watched.
bool lookAt(IMediaControl &control, IMediaSeeking &seeking, Timestamp from, Timestamp stop)
{
    const bool running = isRunning(control);
    const Timestamp position = running ? currentPosition(seeking) : kNoTime;
    switch (stepStretch(position, running, from, stop)) {
    case StretchStep::Wait: return true;
    case StretchStep::Pause: pause(control); return false;
    case StretchStep::Over: return false;
    }
    return false;
}

// The same look over the clock's connection to mpv; a lost connection ends the
// stretch (the editor's link says so at its next command).
bool lookAt(MpvPlayer &mpv, Timestamp from, Timestamp stop)
{
    const bool running = mpv.isRunning();
    const Timestamp position = running ? mpv.position() : kNoTime;
    switch (stepStretch(position, running, from, stop)) {
    case StretchStep::Wait: return true;
    case StretchStep::Pause: mpv.pause(); return false;
    case StretchStep::Over: return false;
    }
    return false;
}

}  // namespace

#if !defined(_WIN32)

namespace {

struct Stretch {
    ComRef<IMediaControl> control;
    ComRef<IMediaSeeking> seeking;
    std::unique_ptr<MpvPlayer> mpv;
    Timestamp from = 0, stop = 0;
} watched;

}  // namespace

void watchStretch(const ComRef<IMediaControl> &control, const ComRef<IMediaSeeking> &seeking,
                  Timestamp from, Timestamp stop)
{
    watched = {control, seeking, nullptr, from, stop};
}

void watchMpvStretch(const std::wstring &path, std::unique_ptr<jsonlines::ByteLink> link,
                     Timestamp from, Timestamp stop)
{
    watched = {{}, {}, std::make_unique<MpvPlayer>(path, std::move(link)), from, stop};
}

DroppedStretch dropStretch()
{
    DroppedStretch was{std::move(watched.control), watched.mpv ? watched.mpv->path() : L""};
    watched = {};
    return was;
}

void stopPlayClock() { watched = {}; }

void playClockPeriod()
{
    const bool goOn = watched.control
                          ? lookAt(*watched.control, *watched.seeking, watched.from, watched.stop)
                      : watched.mpv ? lookAt(*watched.mpv, watched.from, watched.stop)
                                    : false;
    if (!goOn) watched = {};
}

#else

namespace {

constexpr DWORD kPeriodMs = static_cast<DWORD>(kPlayClockPeriod / 10000);

// Shared between FAR's thread and the clock's, under the lock.
struct Order {
    DWORD cookie = 0;     // the graph's IMediaControl in the global table; 0: none
    unsigned serial = 0;  // one more for each stretch
    Timestamp from = 0, stop = 0;
    bool watching = false;
    // An mpv stretch: the pipe, and the clock's connection until the thread takes it.
    std::wstring pipe;
    std::unique_ptr<jsonlines::ByteLink> link;
};

class Clock {
public:
    Clock() { InitializeCriticalSection(&lock_); }
    // At unloading, under the loader's lock, the thread could not end: ExitFAR stops it first.
    ~Clock() = default;

    void watch(const ComRef<IMediaControl> &control, Timestamp from, Timestamp stop)
    {
        farSide_ = control;
        if (!table_ &&
            FAILED(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IGlobalInterfaceTable, reinterpret_cast<void **>(&table_))))
            table_ = nullptr;
        if (!table_) return;
        DWORD cookie = 0;
        if (FAILED(table_->RegisterInterfaceInGlobal(control.get(), IID_IMediaControl, &cookie)))
            return;
        place({cookie, 0, from, stop, true, {}, nullptr});
    }

    void watchMpv(const std::wstring &path, std::unique_ptr<jsonlines::ByteLink> link,
                  Timestamp from, Timestamp stop)
    {
        farSide_.reset();
        place({0, 0, from, stop, true, path, std::move(link)});
    }

    DroppedStretch drop()
    {
        EnterCriticalSection(&lock_);
        const bool was = order_.watching;
        order_.watching = false;
        const std::wstring pipe = order_.pipe;
        std::unique_ptr<jsonlines::ByteLink> unused = std::move(order_.link);
        LeaveCriticalSection(&lock_);
        ComRef<IMediaControl> graph = std::move(farSide_);
        if (!was) return {};
        return {std::move(graph), pipe};
    }

    void stop()
    {
        drop();
        farSide_.reset();
        if (thread_) {
            SetEvent(quit_);
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        if (quit_) {
            CloseHandle(quit_);
            quit_ = nullptr;
        }
        if (table_) {
            if (order_.cookie) table_->RevokeInterfaceFromGlobal(order_.cookie);
            order_.cookie = 0;
            table_->Release();
            table_ = nullptr;
        }
    }

private:
    // The next stretch's order, in place of the last; starts the thread when none runs.
    void place(Order next)
    {
        EnterCriticalSection(&lock_);
        const DWORD old = order_.cookie;
        next.serial = order_.serial + 1;
        // The last order's unused connection closes here, outside the lock.
        std::unique_ptr<jsonlines::ByteLink> unused = std::move(order_.link);
        order_ = std::move(next);
        const bool start = !threadRunning_;
        threadRunning_ = true;  // taken before the lock goes, so only this call starts one
        LeaveCriticalSection(&lock_);
        unused.reset();
        if (old && table_) table_->RevokeInterfaceFromGlobal(old);
        if (start && !startThread()) {
            EnterCriticalSection(&lock_);
            threadRunning_ = order_.watching = false;
            LeaveCriticalSection(&lock_);
        }
    }

    bool startThread()
    {
        if (thread_) {  // the last stretch's thread, which has left its loop
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        if (!quit_) quit_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!quit_) return false;
        thread_ = CreateThread(nullptr, 0, &Clock::run, this, 0, nullptr);
        return thread_ != nullptr;
    }

    static DWORD WINAPI run(void *self)
    {
        static_cast<Clock *>(self)->watchInOwnApartment();
        return 0;
    }

    void watchInOwnApartment()
    {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        {
            ComRef<IMediaControl> control;
            ComRef<IMediaSeeking> seeking;
            std::unique_ptr<MpvPlayer> mpv;
            unsigned held = 0;
            Timestamp from = 0, stop = 0;
            // Waits on the quit event alone, so that ExitFAR ends a period at once.
            // The thread leaves its loop only with threadRunning_ cleared under the lock
            // (or at ExitFAR), so that the next stretch starts a thread of its own.
            while (WaitForMultipleObjects(1, &quit_, FALSE, kPeriodMs) == WAIT_TIMEOUT) {
                EnterCriticalSection(&lock_);
                if (!order_.watching) {
                    threadRunning_ = false;
                    LeaveCriticalSection(&lock_);
                    break;
                }
                if (order_.serial != held) {
                    held = order_.serial;
                    from = order_.from;
                    stop = order_.stop;
                    seeking.reset();
                    control.reset();
                    mpv.reset();
                    if (order_.link)
                        mpv = std::make_unique<MpvPlayer>(order_.pipe, std::move(order_.link));
                    else if (order_.cookie)
                        table_->GetInterfaceFromGlobal(order_.cookie, IID_IMediaControl,
                                                       control.putVoid());
                    if (control) control->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
                }
                LeaveCriticalSection(&lock_);
                const bool goOn =
                    mpv ? lookAt(*mpv, from, stop)
                        : control && seeking && lookAt(*control, *seeking, from, stop);
                if (!goOn) {
                    EnterCriticalSection(&lock_);
                    if (order_.serial == held) order_.watching = false;
                    LeaveCriticalSection(&lock_);
                }
            }
        }
        CoUninitialize();
    }

    CRITICAL_SECTION lock_;
    Order order_;
    bool threadRunning_ = false;
    HANDLE thread_ = nullptr;
    HANDLE quit_ = nullptr;
    IGlobalInterfaceTable *table_ = nullptr;
    ComRef<IMediaControl> farSide_;  // FAR's thread's own reference to the watched graph
};

Clock clock;

}  // namespace

void watchStretch(const ComRef<IMediaControl> &control, const ComRef<IMediaSeeking> &,
                  Timestamp from, Timestamp stop)
{
    clock.watch(control, from, stop);
}

void watchMpvStretch(const std::wstring &path, std::unique_ptr<jsonlines::ByteLink> link,
                     Timestamp from, Timestamp stop)
{
    clock.watchMpv(path, std::move(link), from, stop);
}

DroppedStretch dropStretch() { return clock.drop(); }

void stopPlayClock() { clock.stop(); }

#endif

}  // namespace player
