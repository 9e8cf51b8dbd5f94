// The link from one editor to the player it is attached to: the player's
// process, main window and kind, and the two interfaces of its graph. Every
// call on the player goes through here; a detached link answers "not running"
// and "no time", and its commands go nowhere.
#pragma once

#include "player_kind.h"

#include "../platform/com_ref.h"
#include "../platform/platform.h"
#include "../script/timestamp.h"

#include <optional>

class PlayerLink {
public:
    bool attached() const { return processId_ != 0; }
    DWORD processId() const { return processId_; }

    // Links to a player; both interfaces are non-null and processId is not 0.
    // The old references go after the new ones are in.
    void attach(DWORD processId, HWND window, player::Kind kind, ComRef<IMediaControl> control,
                ComRef<IMediaSeeking> seeking);
    void detach();

    // False when detached, or the graph is stopped, paused or does not answer.
    bool isRunning() const;
    // Nothing when detached.
    void run() const;
    void pause() const;
    // The media position; kNoTime when detached or the graph does not answer.
    Timestamp position() const;
    // For a command that cannot go on without the position: nothing, after
    // telling the user, when the player gives none (it quit, or cannot be reached).
    std::optional<Timestamp> requirePosition() const;
    // Moves playback to t, passed on unchanged; nothing when detached.
    void seekTo(Timestamp t) const;
    // The action as the window command of the player's kind: sent (waits until
    // handled) or posted (returns at once). A detached link sends nothing.
    void send(player::Action action) const;
    void post(player::Action action) const;

private:
    DWORD processId_ = 0;  // attached when not 0; the other three are then set too
    HWND window_ = nullptr;
    player::Kind kind_ = player::Kind::MediaPlayerClassic;
    ComRef<IMediaControl> control_;
    ComRef<IMediaSeeking> seeking_;  // ends first: members end in reverse order
};
