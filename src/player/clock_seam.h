// What the play clock takes from the platform it runs on, as a storage engine
// takes its environment: a thread, its lock and its waits, and the apartment a
// graph is handed over to. The clock's logic (play_clock.cpp) is the same on
// every build; Windows gives it a Win32 thread in a COM apartment of its own
// (clock_seam_win.cpp), the native build a std::thread over the simulated
// desktop (clock_seam_native.cpp), whose periods a scenario runner may step.
#pragma once

#include "../platform/com_ref.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace player {

// A graph handed from FAR's thread to the clock's: on Windows its entry in the
// global interface table, natively a reference kept for the clock. 0: none.
using HandedGraph = std::uintptr_t;

// One clock thread's seam. Its lock guards only what the two threads share:
// nothing under it calls another process, and none of its waits is taken
// while it is held.
class ClockSeam {
public:
    virtual ~ClockSeam() = default;

    virtual void lock() = 0;
    virtual void unlock() = 0;

    // Starts the clock's thread running body, once the one started before has
    // ended (waited for with a bound). False when no thread could start.
    virtual bool start(std::function<void()> body) = 0;
    // Waits at most boundMs for the thread to end. False when it still runs:
    // it is let go, and finishes on its own with what its body holds.
    virtual bool join(unsigned boundMs) = 0;

    // On the clock's thread: one period, ended at once by wake() or quit().
    // False once quit() was called: the thread is to end.
    virtual bool waitPeriod(unsigned ms) = 0;
    // From FAR's thread: news that cannot wait for the end of the period.
    virtual void wake() = 0;
    virtual void quit() = 0;

    // FAR's thread waiting for the clock thread's answer: until settled(),
    // asked with the lock held, is true, or boundMs pass. False when they passed.
    virtual bool awaitAnswer(const std::function<bool()> &settled, unsigned boundMs) = 0;
    // On the clock's thread, the lock released: settled() may be true now.
    virtual void answered() = 0;

    // The apartment: the thread started runs in one of its own, entered before
    // its body and left once the body and all it held are gone.
    // On FAR's thread: the graph handed over for the clock's; 0 when it cannot be.
    virtual HandedGraph handOver(const ComRef<IMediaControl> &graph) = 0;
    // On the clock's thread: a reference of its own to the graph handed over.
    virtual ComRef<IMediaControl> takeOver(HandedGraph handed) = 0;
    // On either thread: the hand-over ends (the graph leaves the table, or the
    // reference kept for the clock goes).
    virtual void withdraw(HandedGraph handed) = 0;
};

// The seam of the platform the plugin is built for.
std::unique_ptr<ClockSeam> platformClockSeam();

#if !defined(_WIN32)
// Natively, where the clock's periods come from: real time, unless a scenario
// runner steps them (host/native/play_steps.cpp) to let one period pass at a
// time and know when the clock's step is over.
class PeriodSource {
public:
    virtual ~PeriodSource() = default;
    // On FAR's thread: a clock thread is about to start.
    virtual void started() = 0;
    // On the clock's thread, the last it does: nothing of the desktop's is touched after.
    virtual void ended() = 0;
    // On the clock's thread: until a period of ms passes or over() is true;
    // over() is asked again at each nudge().
    virtual void wait(unsigned ms, const std::function<bool()> &over) = 0;
    virtual void nudge() = 0;
};
// Every clock thread's periods from now on; null: real time.
void usePeriodSource(PeriodSource *source);
#endif

}  // namespace player
