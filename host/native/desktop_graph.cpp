// The graph object. Once its player has quit, every call but AddRef and
// Release fails the way a proxy of a dead server does, leaving outs untouched.
#include "desktop_graph.h"

#include "desktop_filters.h"

#include <algorithm>
#include <cstdio>

namespace sim {

namespace {
// Plays the part of a player's DirectShow graph: COM calls read or change a playback, and the
// desktop's log notes them. A state or position call sits out any simulated hang, writes its note,
// refuses if the graph is no longer live, and only then touches the playback. That playback is the
// player's own record for a main graph and a private one for a preview. Because the note comes
// before the liveness test, a refused call still shows in the log.
constexpr double kSecondUnits = 1e7;  // 100 ns units in a second

// %g drops trailing zeros: 1.5 is logged as 1.5 and 1.0 as 1, where std::to_string would give
// 1.500000.
std::string rateText(double rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", rate);
    return text;
}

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
    if (riid == IID_IBasicVideo) return "IBasicVideo";
    if (riid == IID_IBasicAudio) return "IBasicAudio";
    if (riid == IID_IFilterGraph) return "IFilterGraph";
    return "another interface";
}

}  // namespace

Graph::Graph(std::shared_ptr<PlayerRecord> player, bool audio)
    : audio_(audio), player_(std::move(player))
{
    player_->graphs.push_back(this);
}

// The player's list holds bare pointers and no references, so a dying graph must take itself out
// or the list would point at freed memory.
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
    // answer() decides and takes the reference; this wrapper only logs. The out pointer is already
    // null, so a refused caller finds null there.
    const HRESULT hr = answer(riid, object);
    note(std::string("QueryInterface ") + interfaceName(riid) +
         result(hr == S_OK ? "ok" : "refused"));
    return hr;
}

HRESULT Graph::answer(REFIID riid, void **object)
{
    if (!live()) return RPC_E_DISCONNECTED;
    const PlayerInterfaces answers = player_->options.interfaces;
    // The base subobjects lie at different addresses, so each cast must match the interface asked
    // for; a void pointer to another base would lead to the wrong vtable. IUnknown goes through
    // unknown() and so yields the same pointer at each query, which is how COM clients tell
    // whether two interfaces belong to one object.
    if (riid == IID_IUnknown) {
        *object = unknown();
    } else if (riid == IID_IMediaControl &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Control)) {
        *object = static_cast<IMediaControl *>(this);
    } else if (riid == IID_IMediaSeeking &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Seeking)) {
        *object = static_cast<IMediaSeeking *>(this);
    } else if (riid == IID_IBasicVideo) {
        *object = static_cast<IBasicVideo *>(this);
    } else if (riid == IID_IBasicAudio) {
        *object = static_cast<IBasicAudio *>(this);
    } else if (riid == IID_IFilterGraph) {
        *object = static_cast<IFilterGraph *>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

void Graph::note(const std::string &call) const
{
    desktop().note(
        *player_,
        live() ? call : call + (player_->alive ? " (file closed)" : " (player has quit)"));
}

std::string Graph::result(const std::string &value) const
{
    return live() ? " -> " + value : std::string();
}

// A hung graph's state and position calls come back only after the hang.
void Graph::hangIfHung(const char *call) const
{
    if (desktop().hangCall(*player_)) note(std::string(call) + " hung");
}

ULONG Graph::AddRef() { return ++references_; }

ULONG Graph::Release()
{
    // The count is kept in a local because the object may be gone by the return.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT Graph::changeState(PlayerState state, const char *call)
{
       const GraphCall scope;
    // Liveness is tested after the hang, so a player that quits during it gets the disconnected
    // answer and its state stays as it was.
    hangIfHung(call);
    note(call);
    if (!live()) return RPC_E_DISCONNECTED;
    playback().state = state;
    return S_OK;
}

HRESULT Graph::Run()
{
    hangIfHung("Run");
    note("Run");
    if (!live()) return RPC_E_DISCONNECTED;
    playback().run();
    return S_OK;
}
HRESULT Graph::Pause() { return changeState(PlayerState::Paused, "Pause"); }
HRESULT Graph::Stop() { return changeState(PlayerState::Stopped, "Stop"); }

HRESULT Graph::GetState(LONG timeout, OAFilterState *state)
{
    const GraphCall scope;
    hangIfHung("GetState");
    // The state is fetched even for a dead graph; result() then drops it from the note.
    note("GetState " + std::to_string(timeout) + " ms" + result(stateName(playback().state)));
    if (!live()) return RPC_E_DISCONNECTED;
    if (!state) return E_POINTER;
    switch (playback().state) {
    case PlayerState::Stopped: *state = State_Stopped; break;
    case PlayerState::Paused: *state = State_Paused; break;
    case PlayerState::Running: *state = State_Running; break;
    }
    return S_OK;
}

HRESULT Graph::GetCurrentPosition(LONGLONG *current)
{
       const GraphCall scope;
    hangIfHung("GetCurrentPosition");
    note("GetCurrentPosition" + result(std::to_string(playback().position)));
    if (!live()) return RPC_E_DISCONNECTED;
    if (!current) return E_POINTER;
    *current = playback().position;
    return S_OK;
}

HRESULT Graph::SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG *stop, DWORD stopFlags)
{
    const GraphCall scope;
    hangIfHung("SetPositions");
    note("SetPositions " + (current ? std::to_string(*current) : std::string("null")) + " flags " +
         std::to_string(currentFlags) + ", stop flags " + std::to_string(stopFlags));
    if (!live()) return RPC_E_DISCONNECTED;
    // A stop position holds until the next file: reaching it ends the stream.
    if ((stopFlags & kPositioningMask) == AM_SEEKING_AbsolutePositioning && stop)
        playback().stop = *stop;
    // Masking drops the modifiers: absolute positioning is 1 and the key frame modifier 4, so
    // flags of 5 still count as absolute (5 & 3 = 1).
    const DWORD positioning = currentFlags & kPositioningMask;
    // A null position is accepted when the flags ask for no move, as in a call that sets only the
    // stop, which is already stored by now.
    if (!current) return positioning == AM_SEEKING_NoPositioning ? S_OK : E_POINTER;
    if (audio_) player_->seeks.push_back(*current);  // the preview's seeks are its own
    if (positioning == AM_SEEKING_AbsolutePositioning) {
        playback().position = *current;
        playback().ended = false;
    }
    return S_OK;
}

HRESULT Graph::SetRate(double rate)
{
    hangIfHung("SetRate");
    note("SetRate " + rateText(rate));
    if (!live()) return RPC_E_DISCONNECTED;
    const std::vector<double> &takes = player_->options.rates;
    // An empty list takes any rate above zero. Otherwise the rate must equal an entry exactly:
    // with 1 and 2 listed, 1.5 is refused.
    if (rate <= 0 || (!takes.empty() && std::find(takes.begin(), takes.end(), rate) == takes.end()))
        return kInvalidArgument;  // the rate stays as it was
    playback().rate = rate;
    return S_OK;
}

HRESULT Graph::GetRate(double *rate)
{
    hangIfHung("GetRate");
    note("GetRate" + result(rateText(playback().rate)));
    if (!live()) return RPC_E_DISCONNECTED;
    if (!rate) return E_POINTER;
    *rate = playback().rate;
    return S_OK;
}

HRESULT Graph::get_AvgTimePerFrame(REFTIME *perFrame)
{
    const std::optional<std::int64_t> &duration = player_->options.frameDuration;
    note("get_AvgTimePerFrame" + result(duration ? std::to_string(*duration) : "fails"));
    if (!live()) return RPC_E_DISCONNECTED;
    if (!perFrame) return E_POINTER;
    // Only a live graph with a valid out pointer gets this far. A duration of 400000 units gives
    // 400000 / 1e7 = 0.04 seconds, or 25 frames a second.
    if (!duration) return E_NOTIMPL;
    *perFrame = static_cast<double>(*duration) / kSecondUnits;
    return S_OK;
}

HRESULT Graph::get_Volume(LONG *volume)
{
    // In DirectShow 0 is full volume, not silence.
    note(std::string("get_Volume") + result(audio_ ? "0" : "fails"));
    if (!live()) return RPC_E_DISCONNECTED;
    if (!volume) return E_POINTER;
    if (!audio_) return E_NOTIMPL;  // no audio renderer: a seek preview's graph
    *volume = 0;
    return S_OK;
}

// The enumerator shares the player's record rather than this graph, so it can outlive the graph.
HRESULT Graph::EnumFilters(IEnumFilters **enumerator)
{
    const GraphCall scope;
    note("EnumFilters");
    if (!live()) return RPC_E_DISCONNECTED;
    if (!enumerator) return E_POINTER;
    *enumerator = enumerateFilters(player_);
    return S_OK;
}

}  // namespace sim
