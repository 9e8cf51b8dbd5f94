// The play clock's periods, stepped: what host/win/clock_hook.cpp does under
// Windows by taking over the DLL's waits, done natively through the seam.
// While the clock's thread runs a step, FAR's thread (the runner) waits here,
// so the simulated desktop is never touched by both at once.
#include "play_steps.h"

#include "player/clock_seam.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace {

// Long enough for a loaded machine under a sanitizer; a clock that has not
// come back by then is stuck.
constexpr auto kClockTimeout = std::chrono::seconds(20);

class SteppedPeriods final : public player::PeriodSource {
public:
    void started() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        ++threads_;
    }

    void ended() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        --threads_;
        changed_.notify_all();
    }

    void wait(unsigned, const std::function<bool()> &over) override
    {
        std::unique_lock<std::mutex> hold(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(hold, [&] { return granted_ || over(); });
        // Woken by its own event, it took no period: the runner's stays for the next wait.
        if (granted_ && !over()) granted_ = false;
        --waiting_;
    }

    void nudge() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        changed_.notify_all();
    }

    void step()
    {
        std::unique_lock<std::mutex> hold(mutex_);
        if (threads_ == 0) return;  // no stretch is watched: nothing to step
        auto allWaiting = [&] { return threads_ == 0 || (waiting_ == threads_ && !granted_); };
        if (!changed_.wait_for(hold, kClockTimeout, allWaiting))
            throw std::runtime_error("the plugin's play clock neither waited nor ended");
        if (threads_ == 0) return;
        granted_ = true;
        changed_.notify_all();
        // Over once the thread took the period and waits again, or has ended.
        if (!changed_.wait_for(hold, kClockTimeout, [&] { return !granted_ && allWaiting(); }))
            throw std::runtime_error("the plugin's play clock did not come back from its step");
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int threads_ = 0;
    int waiting_ = 0;
    bool granted_ = false;
};

SteppedPeriods &steps()
{
    // Never destroyed: a thread let go at the process's end may still end into it.
    static auto *source = new SteppedPeriods;
    return *source;
}

}  // namespace

player::PeriodSource &playSteps() { return steps(); }

void stepPlayPeriod() { steps().step(); }
