// The graph object. Once its player has quit, every call but AddRef and
// Release fails the way a proxy of a dead server does, leaving outs untouched.
#include "desktop_graph.h"

#include <algorithm>

namespace sim {

namespace {
// The positioning bits of a seeking flag word; the rest are modifiers.
constexpr DWORD kPositioningMask = 0x3;
}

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
    if (!object) return E_POINTER;
    *object = nullptr;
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

ULONG Graph::AddRef() { return ++references_; }

ULONG Graph::Release()
{
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT Graph::changeState(PlayerState state)
{
    if (!player_->alive) return RPC_E_DISCONNECTED;
    player_->state = state;
    return S_OK;
}

HRESULT Graph::Run() { return changeState(PlayerState::Running); }
HRESULT Graph::Pause() { return changeState(PlayerState::Paused); }
HRESULT Graph::Stop() { return changeState(PlayerState::Stopped); }

HRESULT Graph::GetState(LONG /*timeout*/, OAFilterState *state)
{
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
    if (!player_->alive) return RPC_E_DISCONNECTED;
    if (!current) return E_POINTER;
    *current = player_->position;
    return S_OK;
}

HRESULT Graph::SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG * /*stop*/,
                            DWORD /*stopFlags*/)
{
    if (!player_->alive) return RPC_E_DISCONNECTED;
    const DWORD positioning = currentFlags & kPositioningMask;
    if (!current) return positioning == AM_SEEKING_NoPositioning ? S_OK : E_POINTER;
    player_->seeks.push_back(*current);
    if (positioning == AM_SEEKING_AbsolutePositioning) player_->position = *current;
    return S_OK;
}

}  // namespace sim
