// The play clock as it ships: its real thread (the native seam's, in real
// time) against a small graph that any thread may call, and that can hang.
#include "player/play_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A graph whose position runs on the wall clock while it plays, and whose
// calls of one kind can be made to hang until let go.
class FakeGraph final : public IMediaControl, public IMediaSeeking {
public:
    enum class Hang { None, Look, Pause };

    explicit FakeGraph(Hang hang = Hang::None) : hang_(hang) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (riid == IID_IMediaControl)
            *object = static_cast<IMediaControl *>(this);
        else if (riid == IID_IMediaSeeking)
            *object = static_cast<IMediaSeeking *>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs_; }

    HRESULT STDMETHODCALLTYPE Run() override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        running_ = true;
        since_ = Clock::now();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Pause() override
    {
        maybeHang(Hang::Pause);
        const std::lock_guard<std::mutex> hold(mutex_);
        pausedAt_ = positionNow();
        running_ = false;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Stop() override { return Pause(); }
    HRESULT STDMETHODCALLTYPE GetState(LONG, OAFilterState *state) override
    {
        maybeHang(Hang::Look);
        const std::lock_guard<std::mutex> hold(mutex_);
        *state = running_ ? State_Running : State_Paused;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentPosition(LONGLONG *current) override
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        *current = running_ ? positionNow() : pausedAt_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetPositions(LONGLONG *, DWORD, LONGLONG *, DWORD) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetRate(double) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetRate(double *) override { return E_NOTIMPL; }

    long refs() const { return refs_.load(); }
    bool running()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        return running_;
    }
    Timestamp pausedAt()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        return pausedAt_;
    }
    bool hanging()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        return inHang_;
    }
    void letGo()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        hang_ = Hang::None;
        changed_.notify_all();
    }

private:
    Timestamp positionNow() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since_)
                   .count() *
               10;
    }
    void maybeHang(Hang kind)
    {
        std::unique_lock<std::mutex> hold(mutex_);
        if (hang_ != kind) return;
        inHang_ = true;
        changed_.wait(hold, [&] { return hang_ != kind; });
        inHang_ = false;
    }

    std::atomic<long> refs_{1};  // the test's own
    std::mutex mutex_;
    std::condition_variable changed_;
    Hang hang_;
    bool inHang_ = false;
    bool running_ = false;
    Clock::time_point since_ = Clock::now();
    Timestamp pausedAt_ = 0;
};

// Polls until done() or a generous bound passes (a loaded machine under a sanitizer).
template <typename Done>
bool eventually(Done done)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (Clock::now() > giveUp) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

ComRef<IMediaControl> controlOf(FakeGraph &graph)
{
    graph.AddRef();
    return ComRef<IMediaControl>::adopt(&graph);
}

// Plays from 0 to stop and hands the stretch to the clock.
void play(player::PlayClock &clock, FakeGraph &graph, const void *owner, Timestamp stop)
{
    graph.Run();
    ASSERT_TRUE(clock.watch(owner, controlOf(graph), 0, stop));
}

long msOf(Clock::duration d)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

}  // namespace

TEST(PlayClockThread, PausesAtTheStopAndLetsGoOfTheGraph)
{
    FakeGraph graph;
    {
        player::PlayClock clock;
        constexpr Timestamp stop = 50 * 10000;  // 50 ms
        play(clock, graph, &graph, stop);
        ASSERT_TRUE(eventually([&] { return !graph.running(); }));
        EXPECT_GE(graph.pausedAt(), stop);
        // The stretch over by itself: the clock keeps nothing of it.
        EXPECT_TRUE(eventually([&] { return graph.refs() == 1; })) << graph.refs();
    }
    EXPECT_EQ(graph.refs(), 1);
}

TEST(PlayClockThread, AKeysPauseLandsAndFarsThreadNeverWaitsPastItsBound)
{
    const struct {
        FakeGraph::Hang hang;
        bool pausedOnReturn;
    } cases[] = {
        {FakeGraph::Hang::None, true},    // the pause landed before the key's call returned
        {FakeGraph::Hang::Pause, false},  // the graph hangs: the key goes on without it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pausedOnReturn ? "answering graph" : "hanging graph");
        FakeGraph graph(c.hang);
        {
            player::PlayClock clock;
            play(clock, graph, &graph, 3600 * kSecond);
            const auto pressed = Clock::now();
            clock.pauseNow();
            const long tookMs = msOf(Clock::now() - pressed);
            EXPECT_EQ(!graph.running(), c.pausedOnReturn);
            // A graph found hanging is asked nothing more from FAR's thread until it answers.
            EXPECT_EQ(clock.hangs(&graph), !c.pausedOnReturn);
            // Its bound, with room for a loaded machine; a wait on the hung call never ends.
            EXPECT_LT(tookMs, static_cast<long>(player::kPauseLandsMs) + 2000);
            graph.letGo();
            EXPECT_TRUE(eventually([&] { return !graph.running(); }));
            EXPECT_TRUE(eventually([&] { return !clock.hangs(&graph); }));
            EXPECT_TRUE(eventually([&] { return graph.refs() == 1; })) << graph.refs();
        }
        EXPECT_EQ(graph.refs(), 1);
    }
}

TEST(PlayClockThread, DroppingAPlayersStretchLetsGoOfEveryReferenceAndLeavesItPlaying)
{
    FakeGraph graph, other;
    player::PlayClock clock;
    play(clock, graph, &graph, 3600 * kSecond);
    ASSERT_TRUE(eventually([&] { return graph.refs() == 4; }))  // handed over, control, seeking
        << graph.refs();
    clock.dropOf(&other);  // not its stretch
    EXPECT_EQ(graph.refs(), 4);
    clock.dropOf(&graph);
    EXPECT_EQ(graph.refs(), 1);  // already when the call returns
    EXPECT_TRUE(graph.running());
    clock.stop();
    EXPECT_EQ(graph.refs(), 1);
}

TEST(PlayClockThread, StopIsBoundedWhileACallHangsAndTheThreadEndsOnItsOwnLater)
{
    FakeGraph graph(FakeGraph::Hang::Look);
    {
        player::PlayClock clock;
        play(clock, graph, &graph, 3600 * kSecond);
        ASSERT_TRUE(eventually([&] { return graph.hanging(); }));
        const auto asked = Clock::now();
        clock.stop();
        EXPECT_LT(msOf(Clock::now() - asked),
                  static_cast<long>(player::kJoinBoundMs) + 2000);
        EXPECT_GT(graph.refs(), 1);  // the thread, still inside the call, holds its own
    }
    // The clock is gone; the thread comes back into what it holds of its own.
    graph.letGo();
    EXPECT_TRUE(eventually([&] { return graph.refs() == 1; })) << graph.refs();
    EXPECT_TRUE(graph.running());  // stopped while it looked: nothing pauses it
}
