// The one way the commands reach the player, whatever kind it is: a Player
// says what a player does, and the PlayerLink an editor holds forwards to it.
// A link that breaks under a call (a player that stops answering or closes its
// pipe) is dropped right there, and the user is told why.
#pragma once

#include "player_kind.h"

#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <memory>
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
    // FrameForward or FrameBack.
    virtual void stepFrame(Action step) = 0;
    // After the script was saved: the player takes up the saved subtitles.
    virtual void reloadSubtitles() = 0;

    // What tells this player from another in the Attach menu.
    virtual std::wstring identity() const = 0;
    // Empty while the link holds; else the lines that say why it broke.
    virtual std::vector<HostString> breakNotice() const = 0;
    // True for a link that a call can find broken.
    virtual bool breakable() const = 0;
};

class PlayerLink {
public:
    bool attached() const { return player_ != nullptr; }
    // Replaces the player the editor was linked to; null detaches.
    void attach(std::unique_ptr<Player> player) { player_ = std::move(player); }
    std::wstring identity() const { return player_ ? player_->identity() : std::wstring(); }

    // Asks a breakable link whether it still holds, so that a menu shows
    // what is attached before its items are drawn.
    void confirm();

    // Each does nothing, and gives "not running" or kNoTime, while detached.
    bool isRunning();
    void run();
    void pause();
    Timestamp position();
    void seekTo(Timestamp t);
    void stepFrame(Action step);
    void reloadSubtitles();

private:
    // Detaches, and tells the user why, when the last call broke the link.
    void dropIfBroken();

    std::unique_ptr<Player> player_;
};

}  // namespace player
