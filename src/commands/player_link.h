// The link from one editor to the player it is attached to, of whichever kind.
// Every call on the player goes through here; a detached link answers "not
// running" and "no time", and its commands go nowhere. A link that breaks under
// a call (a player that stops answering or closes its pipe) is dropped right
// there, and the user is told why: that is the link's own state, so even the
// calls of a const link may drop it.
#pragma once

#include "../player/player.h"
#include "../platform/host_text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerLink {
public:
    bool attached() const { return player_ != nullptr; }
    // What the attached player's identity() is; empty when detached.
    std::wstring identity() const { return player_ ? player_->identity() : std::wstring(); }

    // Links to a player, never null; the old one goes after the new one is in.
    void attach(std::unique_ptr<player::Player> player) { player_ = std::move(player); }
    void detach() { player_.reset(); }
    // Asks a link that can break whether it still holds, so that a menu shows
    // what is attached before its items are drawn.
    void confirm() const;

    // False when detached, or the player is stopped, paused or does not answer.
    bool isRunning() const;
    // Nothing when detached.
    void run() const;
    void pause() const;
    // The media position; kNoTime when detached or the player does not answer.
    Timestamp position() const;
    // For a command that cannot go on without the position: nothing, after
    // telling the user, when the player gives none (it quit, or cannot be reached).
    std::optional<Timestamp> requirePosition() const;
    // Moves playback to t; nothing when detached.
    void seekTo(Timestamp t) const;
    // The action: a reload is sent (it waits until the player has handled it),
    // a frame step is posted (it returns at once). A detached link sends nothing.
    void send(player::Action action) const;
    void post(player::Action action) const;

    // The playback rate (1: normal speed); nothing when detached or the player gives none.
    std::optional<double> rate() const;
    // False when detached, or the player refuses the rate; it then keeps its own.
    bool setRate(double rate) const;
    // How long a frame of the video lasts (100 ns units), where the player reports it.
    std::optional<Timestamp> frameDuration() const;
    // Plays from from and pauses at to, in place of any stretch played before.
    // False when detached, or the player does not answer.
    bool playStretch(Timestamp from, Timestamp to) const;
    // The player may have opened another file since: the link follows it there,
    // or, when it closed its file, is dropped after saying so.
    void followFile() const;

private:
    void dropIfBroken() const;

    mutable std::unique_ptr<player::Player> player_;
};

// The lines that tell the user why a link broke; an mpv pipe's name is one of them.
std::vector<HostString> breakNotice(const player::LinkBreak &broken);
