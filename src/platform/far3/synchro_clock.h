// The clock of the synchro tick. On Windows a thread that calls the tick's step
// once a period until it is stopped. The plugin links no threading runtime
// (mingw's win32 thread model has no std::thread); these Win32 calls are all it
// needs. The native build has no thread: the emulator's simulated clock calls
// the step itself, and this clock only stops the tick.
#pragma once

#include "synchro_tick.h"

#include "../platform.h"

#if defined(_WIN32)
class SynchroClock {
public:
    static constexpr DWORD kPeriodMs = 1000;

    SynchroClock() = default;
    SynchroClock(const SynchroClock &) = delete;
    SynchroClock &operator=(const SynchroClock &) = delete;
    // No wait here: at unloading, under the loader's lock, the thread could not end.
    // ExitFARW stops the clock first.
    ~SynchroClock() = default;

    // False when Windows refused the thread or its event; following then stays off.
    bool start(SynchroTick &tick);
    // Stops the tick, ends the thread and waits for it; safe to call twice. It cannot
    // wait on FAR: the thread calls nothing but ACTL_SYNCHRO, which returns at once.
    void stop();

private:
    static DWORD WINAPI run(void *self);

    SynchroTick *tick_ = nullptr;
    HANDLE stopEvent_ = nullptr;
    HANDLE thread_ = nullptr;
};
#else
class SynchroClock {
public:
    bool start(SynchroTick &tick)
    {
        tick_ = &tick;
        return true;
    }
    void stop()
    {
        if (tick_) tick_->stop();
    }

private:
    SynchroTick *tick_ = nullptr;
};
#endif
