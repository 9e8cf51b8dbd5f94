// The player's graph and window calls, with one rule for calls that fail.
#include "player_services.h"

namespace player {

bool isRunning(IMediaControl &control)
{
    OAFilterState state = State_Stopped;
    if (FAILED(control.GetState(kStateTimeout, &state))) return false;
    return state != State_Stopped && state != State_Paused;
}

void run(IMediaControl &control) { control.Run(); }

void pause(IMediaControl &control) { control.Pause(); }

Timestamp currentPosition(IMediaSeeking &seeking)
{
    LONGLONG position = kNoTime;
    if (FAILED(seeking.GetCurrentPosition(&position))) return kNoTime;
    return position;
}

void seekTo(IMediaSeeking &seeking, Timestamp t)
{
    // The player ignores the stop value under NoPositioning; it gets the same variable.
    LONGLONG position = t;
    seeking.SetPositions(&position, AM_SEEKING_AbsolutePositioning, &position,
                         AM_SEEKING_NoPositioning);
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
