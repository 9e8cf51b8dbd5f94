// The synchro tick's thread: it waits on its stop event with the period as
// the timeout, so stopping never waits a whole period.
#include "synchro_clock.h"

#if defined(_WIN32)

bool SynchroClock::start(SynchroTick &tick)
{
    if (thread_) return true;
    tick_ = &tick;
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!stopEvent_) return false;
    thread_ = CreateThread(nullptr, 0, &SynchroClock::run, this, 0, nullptr);
    if (!thread_) {
        CloseHandle(stopEvent_);
        stopEvent_ = nullptr;
        return false;
    }
    return true;
}

void SynchroClock::stop()
{
    if (tick_) tick_->stop();
    if (thread_) {
        SetEvent(stopEvent_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
        thread_ = nullptr;
    }
    if (stopEvent_) {
        CloseHandle(stopEvent_);
        stopEvent_ = nullptr;
    }
}

DWORD WINAPI SynchroClock::run(void *self)
{
    auto &clock = *static_cast<SynchroClock *>(self);
    while (WaitForSingleObject(clock.stopEvent_, kPeriodMs) == WAIT_TIMEOUT)
        clock.tick_->onPeriod();
    return 0;
}

#endif
