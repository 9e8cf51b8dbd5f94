// What a player does for the commands, whichever way it is reached: the graph
// and window of the Media Player Classic family, or mpv's JSON IPC on a pipe.
#pragma once

#include "player_kind.h"

#include "../script/timestamp.h"

#include <optional>
#include <string>

namespace player {

// Why a link broke, for the command that finds it to say: the player stopped
// answering on its pipe, closed it, sent what cannot be read, or closed its file.
struct LinkBreak {
    enum class Why { NoAnswer, PipeClosed, Unreadable, FileClosed };
    Why why = Why::NoAnswer;
    std::wstring pipe;  // the pipe's path; empty for a graph player
};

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
    // False when it refuses (mpv: the track shown is not from a file).
    virtual bool reloadSubtitles() = 0;

    // The playback rate (1: normal speed); nothing when it gives none.
    virtual std::optional<double> rate() = 0;
    // False when it refuses the rate; it then keeps its own.
    virtual bool setRate(double rate) = 0;
    // How long a frame of the video lasts (100 ns units), where it reports it.
    virtual std::optional<Timestamp> frameDuration() = 0;
    // Plays from from, to pause at to, in place of any stretch played before;
    // false when it does not answer.
    virtual bool playStretch(Timestamp from, Timestamp to) = 0;
    // The player may have opened another file since the last command; a player
    // whose link does not change with its files has nothing to do.
    virtual void followFile() {}

    // The full name of the video file it has open; nothing when it has none
    // or does not say.
    virtual std::optional<std::wstring> videoFile() = 0;

    // What tells this player from another in the Attach menu.
    virtual std::wstring identity() const = 0;
    // True for a link that a call can find broken.
    virtual bool breakable() const = 0;
    // Nothing while the link holds; else why it broke.
    virtual std::optional<LinkBreak> linkBreak() const = 0;
};

}  // namespace player
