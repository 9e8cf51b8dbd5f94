// The graph player's calls: the graph for state and position, the main window
// for frame steps (posted: the menu does not wait) and the reload (sent: the
// player has taken up the saved file when the call returns).
#include "graph_player.h"

#include "attach_candidates.h"
#include "find_window.h"
#include "peer_text.h"
#include "play_clock.h"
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

// The stretch it plays ends with it: no reference to its graph stays behind.
GraphPlayer::~GraphPlayer() { dropStretchOf(this); }

// A graph the clock's thread found hanging is asked nothing from FAR's thread
// until its call there returns: each call reads as the graph not answering.
bool GraphPlayer::isRunning() { return !playerHangs(this) && player::isRunning(*control_); }
void GraphPlayer::run()
{
    if (!playerHangs(this)) player::run(*control_);
}
void GraphPlayer::pause()
{
    if (!playerHangs(this)) player::pause(*control_);
}
Timestamp GraphPlayer::position() { return playerHangs(this) ? kNoTime : currentPosition(*seeking_); }
void GraphPlayer::seekTo(Timestamp t)
{
    if (!playerHangs(this)) player::seekTo(*seeking_, t);
}
void GraphPlayer::stepFrame(Action step) { postCommand(window_, kind_, step); }
bool GraphPlayer::reloadSubtitles()
{
    sendCommand(window_, kind_, Action::ReloadSubtitles);
    return true;
}

std::optional<double> GraphPlayer::rate()
{
    if (playerHangs(this)) return std::nullopt;
    return playbackRate(*seeking_);
}
bool GraphPlayer::setRate(double rate) { return !playerHangs(this) && setPlaybackRate(*seeking_, rate); }
std::optional<Timestamp> GraphPlayer::frameDuration() { return player::frameDuration(*control_); }

bool GraphPlayer::playStretch(Timestamp from, Timestamp to)
{
    if (playerHangs(this)) return false;
    dropStretch();  // a new command ends the last one's watch
    // The clock's thread seeks and runs: a graph that hangs holds it, not FAR.
    return startStretch(this, control_, from, to) == StretchStart::Playing;
}

std::optional<std::wstring> GraphPlayer::videoFile()
{
    std::optional<std::wstring> file = sourceFile(*control_);
    if (file && namesAStream(*file)) return std::nullopt;  // a stream the player reads
    return file;
}

std::optional<LinkBreak> GraphPlayer::linkBreak() const
{
    if (!fileClosed_) return std::nullopt;
    return LinkBreak{LinkBreak::Why::FileClosed, {}};
}

void GraphPlayer::followFile()
{
    // The table alone first: most times the graph is still there, and no
    // window needs to be searched.
    // A graph that does not answer (closed, or its player quit) is no longer registered.
    ComRef<IUnknown> current;
    control_->QueryInterface(IID_IUnknown, current.putVoid());
    for (const PlayerCandidate &graph :
         current ? graphsOfProcess(processId_, false) : std::vector<PlayerCandidate>{}) {
        if (!graph.object) continue;
        ComRef<IUnknown> identity;
        graph.object->QueryInterface(IID_IUnknown, identity.putVoid());
        if (identity && identity.get() == current.get()) return;  // still its graph
    }
    std::vector<PlayerCandidate> main = graphsOfProcess(processId_, true);
    for (const PlayerCandidate &graph : main) {
        ComRef<IMediaSeeking> seeking;
        ComRef<IMediaControl> control;
        if (graph.object) {
            graph.object->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
            graph.object->QueryInterface(IID_IMediaControl, control.putVoid());
        }
        if (!seeking || !control) continue;
        window_ = graph.window;
        seeking_ = std::move(seeking);
        control_ = std::move(control);
        return;
    }
    // A player that quit is left to the calls, which fail as they do.
    WindowSearch search;
    search.processId = processId_;
    if (findWindow(search)) fileClosed_ = true;
}

std::wstring GraphPlayer::identityOf(DWORD processId)
{
    return L"process " + std::to_wstring(processId);
}

}  // namespace player
