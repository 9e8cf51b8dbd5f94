// The graph's answers: state changes, the position and the seeks it was asked
// for; the rest of the two interfaces says "not implemented".
#include "graph.h"

#include <algorithm>

namespace fakeplayer {

// Turns calls from COM clients into reads and changes of the shared Player. Calls that touch
// playback state first wait out a simulated hang, then take the player's lock, and where time
// matters bring the position up to date before acting. QueryInterface hands out the graph's own
// interfaces and those of its video, audio and filter parts, all under one reference count. Strong
// connections from other processes are counted separately, which is what held() reports.
HRESULT Graph::QueryInterface(REFIID riid, void **object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    // The option can withhold control or seeking, so a client can be shown a graph lacking either;
    // the other interfaces are offered regardless.
    const PlayerInterfaces answers = player_.options.interfaces;
    if (IsEqualIID(riid, IID_IUnknown)) {
        *object = unknown();
    } else if (IsEqualIID(riid, IID_IMediaControl) &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Control)) {
        *object = static_cast<IMediaControl *>(this);
    } else if (IsEqualIID(riid, IID_IMediaSeeking) &&
               (answers == PlayerInterfaces::Both || answers == PlayerInterfaces::Seeking)) {
        *object = static_cast<IMediaSeeking *>(this);
    } else if (IsEqualIID(riid, IID_IBasicVideo)) {
        *object = static_cast<IBasicVideo *>(&video_);
    } else if (IsEqualIID(riid, IID_IBasicAudio)) {
        *object = static_cast<IBasicAudio *>(&audio_);
    } else if (IsEqualIID(riid, IID_IFilterGraph)) {
        *object = static_cast<IFilterGraph *>(&filters_);
    } else if (IsEqualIID(riid, IID_IExternalConnection)) {
        *object = static_cast<IExternalConnection *>(this);
    } else {
        return E_NOINTERFACE;
    }
    // One count serves the parts too, since their AddRef and Release come back to this object.
    AddRef();
    return S_OK;
}

DWORD Graph::AddConnection(DWORD type, DWORD)
{
    // Only strong connections count; for other kinds the current number is returned unchanged.
    if (!(type & EXTCONN_STRONG)) return static_cast<DWORD>(connections_);
    return static_cast<DWORD>(InterlockedIncrement(&connections_));
}

DWORD Graph::ReleaseConnection(DWORD type, DWORD, BOOL)
{
    // Mirrors the test in AddConnection, so that only what was counted is taken off again.
    if (!(type & EXTCONN_STRONG)) return static_cast<DWORD>(connections_);
    return static_cast<DWORD>(InterlockedDecrement(&connections_));
}

void Graph::hangIfHung()
{
    // The handle is copied under the lock but waited on after it is released, so other threads can
    // still use the player during the hang.
    HANDLE released = nullptr;
    {
        PlayerLock lock(player_);
        if (player_.graphFault == GraphFault::Hang) released = player_.hangReleased;
    }
    // Ends when the handle is signalled or after kGraphHangMs, whichever comes first; the call
    // then carries on as usual.
    if (released) WaitForSingleObject(released, static_cast<DWORD>(kGraphHangMs));
}

HRESULT Graph::GetTypeInfoCount(UINT *count)
{
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT Graph::GetTypeInfo(UINT, LCID, ITypeInfo **info)
{
    if (info) *info = nullptr;
    return E_NOTIMPL;
}
HRESULT Graph::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) { return E_NOTIMPL; }
HRESULT Graph::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *, UINT *)
{
    return E_NOTIMPL;
}

// A graph on the wall clock plays on by the time gone since it was last asked.
void Graph::catchUp()
{
    // Without the wall clock option, being asked doesn't move the position. Callers must hold the
    // player's lock.
    if (!player_.options.wallClock) return;
    const ULONGLONG now = GetTickCount64();
    // A mark of zero means never asked, so the first call only sets it. Ticks are milliseconds and
    // positions 100 ns units: 250 ms gone plays 2,500,000 units.
    if (player_.wallAsked && player_.state == PlayerState::Running)
        player_.play(static_cast<std::int64_t>(now - player_.wallAsked) * 10000, player_.options);
    // Moved in every state, so time spent paused isn't played later.
    player_.wallAsked = now;
}

HRESULT Graph::Run()
{
    hangIfHung();
    PlayerLock lock(player_);
    // Must come before the state changes: from a pause it only moves the mark, and the paused time
    // is dropped.
    catchUp();
    player_.run();
    return S_OK;
}
HRESULT Graph::Pause()
{
    hangIfHung();
    PlayerLock lock(player_);
    // While the state is still Running, the time up to this pause is credited to the position.
    catchUp();
    player_.state = PlayerState::Paused;
    return S_OK;
}
HRESULT Graph::Stop()
{
    hangIfHung();
    PlayerLock lock(player_);
    player_.state = PlayerState::Stopped;
    return S_OK;
}
HRESULT Graph::GetState(LONG, OAFilterState *state)
{
    hangIfHung();
    if (!state) return E_POINTER;
    PlayerLock lock(player_);
    catchUp();
    switch (player_.state) {
    case PlayerState::Stopped: *state = State_Stopped; break;
    case PlayerState::Paused: *state = State_Paused; break;
    case PlayerState::Running: *state = State_Running; break;
    }
    return S_OK;
}
HRESULT Graph::RenderFile(BSTR) { return E_NOTIMPL; }
HRESULT Graph::AddSourceFilter(BSTR, IDispatch **filter)
{
    if (filter) *filter = nullptr;
    return E_NOTIMPL;
}
HRESULT Graph::get_FilterCollection(IDispatch **c)
{
    if (c) *c = nullptr;
    return E_NOTIMPL;
}
HRESULT Graph::get_RegFilterCollection(IDispatch **c)
{
    if (c) *c = nullptr;
    return E_NOTIMPL;
}
HRESULT Graph::StopWhenReady() { return Stop(); }

HRESULT Graph::GetCapabilities(DWORD *capabilities)
{
    if (!capabilities) return E_POINTER;
    *capabilities =
        AM_SEEKING_CanSeekAbsolute | AM_SEEKING_CanGetCurrentPos | AM_SEEKING_CanGetDuration;
    return S_OK;
}
HRESULT Graph::CheckCapabilities(DWORD *capabilities) { return capabilities ? S_OK : E_POINTER; }
HRESULT Graph::IsFormatSupported(const GUID *format)
{
    // A null format gives S_FALSE, as does any format but media time.
    return format && IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : S_FALSE;
}
HRESULT Graph::QueryPreferredFormat(GUID *format) { return GetTimeFormat(format); }
HRESULT Graph::GetTimeFormat(GUID *format)
{
    if (!format) return E_POINTER;
    *format = TIME_FORMAT_MEDIA_TIME;
    return S_OK;
}
HRESULT Graph::IsUsingTimeFormat(const GUID *format) { return IsFormatSupported(format); }
HRESULT Graph::SetTimeFormat(const GUID *format)
{
    // S_FALSE counts as success in COM, so it is turned into a real failure for a format that
    // can't be set.
    return IsFormatSupported(format) == S_OK ? S_OK : E_INVALIDARG;
}
HRESULT Graph::GetDuration(LONGLONG *duration)
{
    if (!duration) return E_POINTER;
    *duration = player_.options.duration;
    return S_OK;
}
HRESULT Graph::GetStopPosition(LONGLONG *stop) { return GetDuration(stop); }
HRESULT Graph::GetCurrentPosition(LONGLONG *current)
{
    hangIfHung();
    if (!current) return E_POINTER;
    PlayerLock lock(player_);
    catchUp();
    *current = player_.position;
    return S_OK;
}
HRESULT Graph::ConvertTimeFormat(LONGLONG *, const GUID *, LONGLONG, const GUID *)
{
    return E_NOTIMPL;
}
HRESULT Graph::SetPositions(LONGLONG *current, DWORD currentFlags, LONGLONG *stop, DWORD stopFlags)
{
    hangIfHung();
    PlayerLock lock(player_);
    // A stop position holds until the next file: reaching it ends the stream.
    if ((stopFlags & AM_SEEKING_PositioningBitsMask) == AM_SEEKING_AbsolutePositioning && stop)
        player_.stop = *stop;
    // Drops the modifier flags, so an absolute seek that also asks for a key frame is still seen
    // as absolute.
    const DWORD positioning = currentFlags & AM_SEEKING_PositioningBitsMask;
    // A null position is fine only when no move is asked for, as when just the stop position is
    // set.
    if (!current) return positioning == AM_SEEKING_NoPositioning ? S_OK : E_POINTER;
    // Any position passed is recorded, but only an absolute one moves the player.
    player_.seeks.push_back(*current);
    if (positioning == AM_SEEKING_AbsolutePositioning) {
        player_.position = *current;
        // A seek after the end of the stream takes the end mark back.
        player_.ended = false;
    }
    return S_OK;
}
HRESULT Graph::GetPositions(LONGLONG *current, LONGLONG *stop)
{
    hangIfHung();
    PlayerLock lock(player_);
    // Either pointer may be null when the caller wants only the other value.
    if (current) *current = player_.position;
    if (stop) *stop = player_.options.duration;
    return S_OK;
}
HRESULT Graph::GetAvailable(LONGLONG *earliest, LONGLONG *latest)
{
    if (earliest) *earliest = 0;
    if (latest) *latest = player_.options.duration;
    return S_OK;
}
HRESULT Graph::SetRate(double rate)
{
    hangIfHung();
    PlayerLock lock(player_);
    const std::vector<double> &takes = player_.options.rates;
    // Written as a negation so that NaN is refused along with zero and negatives. An empty list
    // takes any positive rate; otherwise the match is exact, so with 1.0 and 2.0 listed, 1.5 is
    // refused.
    if (!(rate > 0) ||
        (!takes.empty() && std::find(takes.begin(), takes.end(), rate) == takes.end()))
        return E_INVALIDARG;  // the rate stays as it was
    player_.rate = rate;
    return S_OK;
}
HRESULT Graph::GetRate(double *rate)
{
    hangIfHung();
    if (!rate) return E_POINTER;
    PlayerLock lock(player_);
    *rate = player_.rate;
    return S_OK;
}
HRESULT Graph::GetPreroll(LONGLONG *preroll)
{
    if (!preroll) return E_POINTER;
    *preroll = 0;
    return S_OK;
}

}  // namespace fakeplayer
