// The play clock. FAR 1.7x gives a plugin no way onto its own thread between
// keys (its idle event comes about once a second, and it has no synchro
// call), so on Windows the clock is a thread of its own that talks to the
// graph from its own COM apartment, on both FAR generations alike: the graph
// is handed over through the process's global interface table, so the
// thread holds proxies of its own and never waits on FAR's thread. Natively
// the runner calls its step.
#include "play_clock.h"

#include "player_services.h"

#include "../editor/editor_input.h"

#include <utility>

namespace player {

void endStretchOnKey(const INPUT_RECORD &rec)
{
    if (!isKeyEvent(rec) || !rec.Event.KeyEvent.bKeyDown || rec.Event.KeyEvent.wVirtualKeyCode == 0)
        return;
    if (const ComRef<IMediaControl> graph = dropStretch()) pause(*graph);
}

StretchStep stepStretch(Timestamp position, bool running, Timestamp from, Timestamp stop)
{
    if (position == kNoTime || !running || position < from) return StretchStep::Over;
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

}  // namespace

#if !defined(_WIN32)

namespace {

struct Stretch {
    ComRef<IMediaControl> control;
    ComRef<IMediaSeeking> seeking;
    Timestamp from = 0, stop = 0;
} watched;

}  // namespace

void watchStretch(const ComRef<IMediaControl> &control, const ComRef<IMediaSeeking> &seeking,
                  Timestamp from, Timestamp stop)
{
    watched = {control, seeking, from, stop};
}

ComRef<IMediaControl> dropStretch()
{
    ComRef<IMediaControl> was = std::move(watched.control);
    watched = {};
    return was;
}

void stopPlayClock() { watched = {}; }

void playClockPeriod()
{
    if (watched.control && !lookAt(*watched.control, *watched.seeking, watched.from, watched.stop))
        watched = {};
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
        EnterCriticalSection(&lock_);
        const DWORD old = order_.cookie;
        order_ = {cookie, order_.serial + 1, from, stop, true};
        const bool start = !threadRunning_;
        threadRunning_ = true;  // taken before the lock goes, so only this call starts one
        LeaveCriticalSection(&lock_);
        if (old) table_->RevokeInterfaceFromGlobal(old);
        if (start && !startThread()) {
            EnterCriticalSection(&lock_);
            threadRunning_ = order_.watching = false;
            LeaveCriticalSection(&lock_);
        }
    }

    ComRef<IMediaControl> drop()
    {
        EnterCriticalSection(&lock_);
        const bool was = order_.watching;
        order_.watching = false;
        LeaveCriticalSection(&lock_);
        ComRef<IMediaControl> graph = std::move(farSide_);
        return was ? graph : ComRef<IMediaControl>{};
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
                    table_->GetInterfaceFromGlobal(order_.cookie, IID_IMediaControl,
                                                   control.putVoid());
                    if (control) control->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
                }
                LeaveCriticalSection(&lock_);
                const bool goOn = control && seeking && lookAt(*control, *seeking, from, stop);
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

ComRef<IMediaControl> dropStretch() { return clock.drop(); }

void stopPlayClock() { clock.stop(); }

#endif

}  // namespace player
