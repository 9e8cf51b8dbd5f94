// The play clock's seam on the native build: a std::thread, a mutex and a
// condition, waits in real time unless a runner steps the periods, and the
// simulated desktop's objects handed over with a reference (they live in no
// apartment).
#if !defined(_WIN32)

#include "clock_seam.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace player {

namespace {

class RealPeriods final : public PeriodSource {
public:
    void started() override {}
    void ended() override {}
    void wait(unsigned ms, const std::function<bool()> &over) override
    {
        std::unique_lock<std::mutex> hold(mutex_);
        changed_.wait_for(hold, std::chrono::milliseconds(ms), over);
    }
    void nudge() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

RealPeriods realPeriods;
std::atomic<PeriodSource *> installed{nullptr};

PeriodSource &source()
{
    PeriodSource *chosen = installed.load();
    return chosen ? *chosen : realPeriods;
}

class NativeSeam final : public ClockSeam {
public:
    ~NativeSeam() override
    {
        // The last of the clock's state can go on its own thread, which cannot join itself.
        if (thread_.joinable()) {
            if (thread_.get_id() == std::this_thread::get_id())
                thread_.detach();
            else
                thread_.join();
        }
    }

    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

    bool start(std::function<void()> body) override
    {
        join(1000);
        PeriodSource *periods = &source();
        periods->started();
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            done_ = false;
        }
        try {
            thread_ = std::thread([this, periods, body = std::move(body)] {
                body();
                periods->ended();
                // Told under the lock: a join that sees it still waits for the thread's end.
                const std::lock_guard<std::mutex> hold(mutex_);
                done_ = true;
                changed_.notify_all();
            });
        } catch (const std::system_error &) {
            periods->ended();
            return false;
        }
        return true;
    }

    bool join(unsigned boundMs) override
    {
        if (!thread_.joinable()) return true;
        std::unique_lock<std::mutex> hold(mutex_);
        const bool ended =
            changed_.wait_for(hold, std::chrono::milliseconds(boundMs), [this] { return done_; });
        hold.unlock();
        if (ended)
            thread_.join();
        else
            thread_.detach();
        return ended;
    }

    bool waitPeriod(unsigned ms) override
    {
        source().wait(ms, [this] { return woken_.load() || quit_.load(); });
        woken_.store(false);
        return !quit_.load();
    }

    void wake() override
    {
        woken_.store(true);
        source().nudge();
    }

    void quit() override
    {
        quit_.store(true);
        source().nudge();
    }

    bool awaitAnswer(const std::function<bool()> &settled, unsigned boundMs) override
    {
        std::unique_lock<std::mutex> hold(mutex_);
        return changed_.wait_for(hold, std::chrono::milliseconds(boundMs), settled);
    }

    void answered() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        changed_.notify_all();
    }

    // A table of references by number, as the global interface table keeps
    // them: a number withdrawn on one thread is simply not found on the other.
    HandedGraph handOver(const ComRef<IMediaControl> &graph) override
    {
        if (!graph) return 0;
        const std::lock_guard<std::mutex> hold(tableMutex_);
        table_.emplace(++handedLast_, graph);
        return handedLast_;
    }

    ComRef<IMediaControl> takeOver(HandedGraph handed) override
    {
        const std::lock_guard<std::mutex> hold(tableMutex_);
        const auto found = table_.find(handed);
        return found == table_.end() ? ComRef<IMediaControl>() : found->second;
    }

    void withdraw(HandedGraph handed) override
    {
        ComRef<IMediaControl> going;
        {
            const std::lock_guard<std::mutex> hold(tableMutex_);
            const auto found = table_.find(handed);
            if (found == table_.end()) return;
            going = std::move(found->second);
            table_.erase(found);
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = true;  // under mutex_
    std::atomic<bool> woken_{false}, quit_{false};
    std::thread thread_;
    std::mutex tableMutex_;
    std::map<HandedGraph, ComRef<IMediaControl>> table_;
    HandedGraph handedLast_ = 0;
};

}  // namespace

void usePeriodSource(PeriodSource *source) { installed.store(source); }

std::unique_ptr<ClockSeam> platformClockSeam() { return std::make_unique<NativeSeam>(); }

}  // namespace player

#endif
