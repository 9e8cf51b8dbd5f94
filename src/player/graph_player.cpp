// The graph player's calls: the graph for state and position, the main window
// for frame steps (posted: the menu does not wait) and the reload (sent: the
// player has taken up the saved file when the call returns).
#include "graph_player.h"

#include "player_services.h"

namespace player {

GraphPlayer::GraphPlayer(DWORD processId, HWND window, Kind kind, ComRef<IMediaControl> control,
                         ComRef<IMediaSeeking> seeking)
    : processId_(processId),
      window_(window),
      kind_(kind),
      control_(std::move(control)),
      seeking_(std::move(seeking))
{
}

bool GraphPlayer::isRunning() { return player::isRunning(*control_); }
void GraphPlayer::run() { player::run(*control_); }
void GraphPlayer::pause() { player::pause(*control_); }
Timestamp GraphPlayer::position() { return currentPosition(*seeking_); }
void GraphPlayer::seekTo(Timestamp t) { player::seekTo(*seeking_, t); }
void GraphPlayer::stepFrame(Action step) { postCommand(window_, kind_, step); }
void GraphPlayer::reloadSubtitles() { sendCommand(window_, kind_, Action::ReloadSubtitles); }

std::wstring GraphPlayer::identityOf(DWORD processId)
{
    return L"process " + std::to_wstring(processId);
}

}  // namespace player
