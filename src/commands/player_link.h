// The link from one editor to the player it is attached to, of whichever kind.
// Every call on the player goes through here; a detached link answers "not
// running" and "no time", and its commands go nowhere. A link that breaks under
// a call (a player that stops answering, closes its pipe or its file) is
// dropped right there, and why is kept for the next command to say: a break
// found by FAR's idle event or tick, or under a key the plugin passes on, opens
// no box of its own.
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
    // A break not yet said is forgotten: the user has chosen since.
    void attach(std::unique_ptr<player::Player> player);
    void detach();
    // Asks a link that can break whether it still holds, so that a menu shows
    // what is attached before its items are drawn.
    void confirm();

    // False when detached, or the player is stopped, paused or does not answer.
    bool isRunning();
    // Nothing when detached.
    void run();
    void pause();
    // The media position; kNoTime when detached or the player does not answer.
    Timestamp position();
    // For a command that cannot go on without the position: nothing, after
    // telling the user, when the player gives none (it quit, or cannot be reached).
    std::optional<Timestamp> requirePosition();
    // Moves playback to t; nothing when detached.
    void seekTo(Timestamp t);
    // The action: a reload is sent (it waits until the player has handled it),
    // a frame step is posted (it returns at once). A detached link sends nothing.
    void send(player::Action action);
    void post(player::Action action);

    // The playback rate (1: normal speed); nothing when detached or the player gives none.
    std::optional<double> rate();
    // False when detached, or the player refuses the rate; it then keeps its own.
    bool setRate(double rate);
    // How long a frame of the video lasts (100 ns units), where the player reports it.
    std::optional<Timestamp> frameDuration();
    // Plays from from and pauses at to, in place of any stretch played before.
    // False when detached, or the player does not answer.
    bool playStretch(Timestamp from, Timestamp to);
    // The player may have opened another file since: the link follows it there,
    // or, when it closed its file, is dropped.
    void followFile();
    // The full name of the player's video file; nothing when detached, or the
    // player has none open or does not say.
    std::optional<std::wstring> videoFile();

    // Why the link was dropped, once, when that has not been said yet.
    std::optional<player::LinkBreak> takeBreak();
    // The link was dropped during this command (said or not): a command that
    // would say "not attached" or "not answering" leaves that to the break's notice.
    bool justDropped() const { return broken_ || brokeInCommand_; }
    // A new command begins: a break said before it is no longer this command's.
    void startCommand() { brokeInCommand_ = false; }

private:
    void dropIfBroken();

    std::unique_ptr<player::Player> player_;
    std::optional<player::LinkBreak> broken_;  // not said yet
    bool brokeInCommand_ = false;
};

// The lines that tell the user why a link broke; an mpv pipe's name is one of them.
std::vector<HostString> breakNotice(const player::LinkBreak &broken);

// Says why the link was dropped, when that is still to be said: the one box
// of a lost link, shown by the command or the key that comes after it.
void sayLinkBreak(PlayerLink &player);
