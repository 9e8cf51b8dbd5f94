// The player's graph and window calls, with one rule for calls that fail.
#include "player_services.h"

#include "ole_string.h"

#include "../platform/com_ref.h"

namespace player {

bool isRunning(IMediaControl &control)
{
    OAFilterState state = State_Stopped;
    if (FAILED(control.GetState(kStateTimeout, &state))) return false;
    return state != State_Stopped && state != State_Paused;
}

bool run(IMediaControl &control) { return SUCCEEDED(control.Run()); }

void pause(IMediaControl &control) { control.Pause(); }

Timestamp currentPosition(IMediaSeeking &seeking)
{
    LONGLONG position = kNoTime;
    if (FAILED(seeking.GetCurrentPosition(&position))) return kNoTime;
    return position;
}

bool seekTo(IMediaSeeking &seeking, Timestamp t)
{
    // The player ignores the stop value under NoPositioning; it gets the same variable.
    LONGLONG position = t;
    return SUCCEEDED(seeking.SetPositions(&position, AM_SEEKING_AbsolutePositioning, &position,
                                          AM_SEEKING_NoPositioning));
}

std::optional<double> playbackRate(IMediaSeeking &seeking)
{
    double rate = 0;
    if (FAILED(seeking.GetRate(&rate)) || !(rate > 0)) return std::nullopt;
    return rate;
}

bool setPlaybackRate(IMediaSeeking &seeking, double rate)
{
    return SUCCEEDED(seeking.SetRate(rate));
}

bool hasAudioRenderer(IUnknown &graph)
{
    ComRef<IBasicAudio> audio;
    if (FAILED(graph.QueryInterface(IID_IBasicAudio, audio.putVoid())) || !audio) return false;
    LONG volume = 0;
    return SUCCEEDED(audio->get_Volume(&volume));  // fails without an audio renderer
}

std::optional<Timestamp> frameDuration(IUnknown &graph)
{
    ComRef<IBasicVideo> video;
    if (FAILED(graph.QueryInterface(IID_IBasicVideo, video.putVoid())) || !video)
        return std::nullopt;
    REFTIME seconds = 0;
    if (FAILED(video->get_AvgTimePerFrame(&seconds)) || !(seconds > 0)) return std::nullopt;
    // Seconds as a double: the nearest 100 ns unit, as the renderer counted it.
    const double units = seconds * static_cast<double>(kSecond) + 0.5;
    if (units >= static_cast<double>(kHour)) return std::nullopt;
    return static_cast<Timestamp>(units);
}

namespace {

// A graph of a player holds a handful of filters; more is a graph gone wrong.
constexpr int kMostFilters = 64;

// What GetCurFile hands out with the name: the format block and its object.
void freeMediaType(AM_MEDIA_TYPE &type)
{
    CoTaskMemFree(type.pbFormat);
    type.pbFormat = nullptr;
    type.cbFormat = 0;
    if (type.pUnk) type.pUnk->Release();
    type.pUnk = nullptr;
}

}  // namespace

std::optional<std::wstring> sourceFile(IUnknown &graph)
{
    ComRef<IFilterGraph> filters;
    if (FAILED(graph.QueryInterface(IID_IFilterGraph, filters.putVoid())) || !filters)
        return std::nullopt;
    ComRef<IEnumFilters> each;
    if (FAILED(filters->EnumFilters(each.put())) || !each) return std::nullopt;
    for (int i = 0; i < kMostFilters; ++i) {
        ComRef<IBaseFilter> filter;
        ULONG fetched = 0;
        if (each->Next(1, filter.put(), &fetched) != S_OK || fetched != 1 || !filter) break;
        ComRef<IFileSourceFilter> source;
        if (FAILED(filter->QueryInterface(IID_IFileSourceFilter, source.putVoid())) || !source)
            continue;
        // The media type is asked for too: a proxy refuses a null one across processes.
        OleString name;
        AM_MEDIA_TYPE type{};
        const HRESULT hr = source->GetCurFile(name.put(), &type);
        freeMediaType(type);
        if (SUCCEEDED(hr) && !name.view().empty()) return std::wstring(name.view());
    }
    return std::nullopt;
}

void sendCommand(HWND window, Kind kind, Action action)
{
    SendMessageA(window, WM_COMMAND, commandNumber(kind, action), 0);
}

void postCommand(HWND window, Kind kind, Action action)
{
    PostMessageA(window, WM_COMMAND, commandNumber(kind, action), 0);
}

}  // namespace player
