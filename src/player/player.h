// What a player does for the commands, whichever way it is reached: the graph
// and window of the Media Player Classic family, or mpv's JSON IPC on a pipe.
#pragma once

#include "player_kind.h"

#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <string>
#include <vector>

namespace player {

class Player {
public:
    virtual ~Player() = default;

    // False when stopped, paused, at its end, or not answering.
    virtual bool isRunning() = 0;
    virtual void run() = 0;
    virtual void pause() = 0;
    // The current media position, or kNoTime when it gives none.
    virtual Timestamp position() = 0;
    virtual void seekTo(Timestamp t) = 0;
    // FrameForward or FrameBack; returns at once.
    virtual void stepFrame(Action step) = 0;
    // After the script was saved: the player takes up the saved subtitles.
    virtual void reloadSubtitles() = 0;

    // What tells this player from another in the Attach menu.
    virtual std::wstring identity() const = 0;
    // True for a link that a call can find broken.
    virtual bool breakable() const = 0;
    // Empty while the link holds; else the lines that say why it broke.
    virtual std::vector<HostString> breakNotice() const = 0;
};

}  // namespace player
