// The graph object. Once its player has quit, every call but AddRef and
// Release fails the way a proxy of a dead server does, leaving outs untouched.
#include "desktop_graph.h"

#include <algorithm>

namespace sim {

namespace {
// The positioning bits of a seeking flag word; the rest are modifiers.
constexpr DWORD kPositioningMask = 0x3;

const char *stateName(PlayerState s)
{
    switch (s) {
    case PlayerState::Stopped: return "stopped";
    case PlayerState::Paused: return "paused";
    case PlayerState::Running: return "running";
    }
    return "?";
}

const char *interfaceName(REFIID riid)
{
    if (riid == IID_IUnknown) return "IUnknown";
    if (riid == IID_IMediaControl) return "IMediaControl";
    if (riid == IID_IMediaSeeking) return "IMediaSeeking";
    return "another interface";
}

}  // namespace

Graph::Graph(std::shared_ptr<PlayerRecord> player) : player_(std::move(player))
{
    player_->graphs.push_back(this);
}

Graph::~Graph()
{
    auto &graphs = player_->graphs;
    graphs.erase(std::remove(graphs.begin(), graphs.end(), this), graphs.end());
}

HRESULT Graph::QueryInterface(REFIID riid, void **object)
{
    const GraphCall scope;
    if (!object) return E_POINTER;
    *object = nullptr;
    const HRESULT hr = answer(riid, object);
    note(std::string("QueryInterface ") + interfaceName(riid) +
         result(hr == S_OK ? "ok" : "refused"));
    return hr;
}

HRESULT Graph::answer(REFIID riid, void **object)
{
    if (!player_->alive) return RPC_E_DISCONNECTED;
    const PlayerInterfaces answers = player_->options.interfaces;
    if (riid == IID_IUnknown) {
        *object = unknown();
    } else if (riid == IID_IMediaControl &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Control)) {
        *object = static_cast<IMediaControl *>(this);
    } else if (riid == IID_IMediaSeeking &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Seeking)) {
        *object = static_cast<IMediaSeeking *>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

void Graph::note(const std::string &call) const
{
    desktop().note(*player_, player_->alive ? call : call + " (player has quit)");
}

std::string Graph::result(const std::string &value) const
{
    return player_->alive ? " -> " + value : std::string();
}

ULONG Graph::AddRef() { return ++references_; }

ULONG Graph::Release()
{
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT Graph::changeState(PlayerState state, const char *call)
{
    const GraphCall scope;
    note(call);
    if (!player_->alive) return RPC_E_DISCONNECTED;
    player_->state = state;
    return S_OK;
}

HRESULT Graph::Run() { return changeState(PlayerState::Running, "Run"); }
HRESULT Graph::Pause() { return changeState(PlayerState::Paused, "Pause"); }
HRESULT Graph::Stop() { return changeState(PlayerState::Stopped, "Stop"); }

HRESULT Graph::GetState(LONG timeout, OAFilterState *state)
{
    const GraphCall scope;
    note("GetState " + std::to_string(timeout) + " ms" + result(stateName(player_->state)));
    if (!player_->alive) return RPC_E_DISCONNECTED;
    if (!state) return E_POINTER;
    switch (player_->state) {
    case PlayerState::Stopped: *state = State_Stopped; break;
    case PlayerState::Paused: *state = State_Paused; break;
    case PlayerState::Running: *state = State_Running; break;
    }
    return S_OK;
}

HRESULT Graph::GetCurrentPosition(LONGLONG *current)
{
    const GraphCall scope;
    note("GetCurrentPosition" + result(std::to_string(player_->position)));
    if (!player_->alive) return RPC_E_DISCONNECTED;
    if (!current) return E_POINTER;
    *current = player_->position;
    return S_OK;
}

HRESULT Graph::SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG * /*stop*/,
                            DWORD stopFlags)
{
    const GraphCall scope;
    note("SetPositions " + (current ? std::to_string(*current) : std::string("null")) + " flags " +
         std::to_string(currentFlags) + ", stop flags " + std::to_string(stopFlags));
    if (!player_->alive) return RPC_E_DISCONNECTED;
    const DWORD positioning = currentFlags & kPositioningMask;
    if (!current) return positioning == AM_SEEKING_NoPositioning ? S_OK : E_POINTER;
    player_->seeks.push_back(*current);
    if (positioning == AM_SEEKING_AbsolutePositioning) player_->position = *current;
    return S_OK;
}

}  // namespace sim
