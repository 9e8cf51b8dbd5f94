// The player calls' rule for a player that quit: its calls fail and write nothing,
// which must read as "not running" and "no time", never as a leftover value.
#include "player/player_services.h"

#include <gtest/gtest.h>

namespace {

// A graph whose calls either answer or fail like a dead process: an error
// result and the out-parameter left as it was.
class FakeGraph : public IMediaControl, public IMediaSeeking {
public:
    bool dead = false;
    OAFilterState state = State_Paused;
    LONGLONG position = 0;
    LONGLONG *seekCurrent = nullptr, *seekStop = nullptr;
    DWORD seekCurrentFlags = 99, seekStopFlags = 99;
    LONGLONG seekValue = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void **object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE Run() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Pause() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Stop() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetState(LONG, OAFilterState *out) override
    {
        if (dead) return RPC_E_DISCONNECTED;
        *out = state;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentPosition(LONGLONG *out) override
    {
        if (dead) return RPC_E_DISCONNECTED;
        *out = position;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG *stop,
                                           DWORD stopFlags) override
    {
        seekCurrent = current;
        seekStop = stop;
        seekCurrentFlags = currentFlags;
        seekStopFlags = stopFlags;
        seekValue = *current;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetRate(double) override { return dead ? RPC_E_DISCONNECTED : S_OK; }
    HRESULT STDMETHODCALLTYPE GetRate(double *out) override
    {
        if (dead) return RPC_E_DISCONNECTED;
        *out = 1.0;
        return S_OK;
    }
};

TEST(PlayerServices, CountsOnlyAnAnsweringGraphOutsideStopAndPauseAsRunning)
{
    struct Case {
        bool dead;
        OAFilterState state;
        bool running;
    };
    const Case cases[] = {
        {false, State_Stopped, false}, {false, State_Paused, false},
        {false, State_Running, true},  {false, 7, true},  // any other state counts as running
        {true, State_Running, false},
    };
    for (const Case &c : cases) {
        FakeGraph graph;
        graph.dead = c.dead;
        graph.state = c.state;
        EXPECT_EQ(player::isRunning(graph), c.running) << "dead " << c.dead << " state " << c.state;
    }
}

TEST(PlayerServices, ReadsNoTimeFromAGraphThatDoesNotAnswer)
{
    FakeGraph graph;
    graph.position = 36000000000;
    EXPECT_EQ(player::currentPosition(graph), 36000000000);
    graph.dead = true;
    EXPECT_EQ(player::currentPosition(graph), kNoTime);
}

TEST(PlayerServices, SeeksAbsolutelyAndLeavesTheStopAlone)
{
    FakeGraph graph;
    player::seekTo(graph, -1);  // passed on unchanged, no range test
    EXPECT_EQ(graph.seekValue, -1);
    EXPECT_EQ(graph.seekCurrentFlags, DWORD{AM_SEEKING_AbsolutePositioning});
    EXPECT_EQ(graph.seekStopFlags, DWORD{AM_SEEKING_NoPositioning});
    EXPECT_EQ(graph.seekCurrent, graph.seekStop);
}

}  // namespace
