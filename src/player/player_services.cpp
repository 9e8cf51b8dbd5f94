// The player's graph and window calls, with one rule for calls that fail.
#include "player_services.h"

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

void sendCommand(HWND window, Kind kind, Action action)
{
    SendMessageA(window, WM_COMMAND, commandNumber(kind, action), 0);
}

void postCommand(HWND window, Kind kind, Action action)
{
    PostMessageA(window, WM_COMMAND, commandNumber(kind, action), 0);
}

}  // namespace player
