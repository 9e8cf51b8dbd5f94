// A player reached through its filter graph in the running object table and its
// main window: the old Media Player Classic, MPC-HC and MPC-BE.
#pragma once

#include "player.h"

#include "../platform/com_ref.h"
#include "../platform/platform.h"

namespace player {

class GraphPlayer final : public Player {
public:
    // Needs both interfaces. A player that quits keeps the link; its calls then
    // fail and read as "not running" and "no time".
    GraphPlayer(DWORD processId, HWND window, Kind kind, ComRef<IMediaControl> control,
                ComRef<IMediaSeeking> seeking);
    ~GraphPlayer() override;
    GraphPlayer(const GraphPlayer &) = delete;
    GraphPlayer &operator=(const GraphPlayer &) = delete;

    bool isRunning() override;
    void run() override;
    void pause() override;
    Timestamp position() override;
    void seekTo(Timestamp t) override;
    void stepFrame(Action step) override;
    bool reloadSubtitles() override;
    std::optional<double> rate() override;
    bool setRate(double rate) override;
    std::optional<Timestamp> frameDuration() override;
    // Runs the graph itself, so that a speed set with setRate holds, and hands
    // the pause to the play clock.
    bool playStretch(Timestamp from, Timestamp to) override;
    // Players register a new graph for every file and revoke the old one: a
    // graph no longer registered gives way to the process's current main
    // graph; with none while the player's window is there, it closed its file.
    void followFile() override;
    std::optional<std::wstring> videoFile() override;
    std::wstring identity() const override { return identityOf(processId_); }
    std::optional<LinkBreak> linkBreak() const override;
    bool breakable() const override { return false; }

    static std::wstring identityOf(DWORD processId);

private:
    DWORD processId_;
    HWND window_;
    Kind kind_;
    ComRef<IMediaControl> control_;
    ComRef<IMediaSeeking> seeking_;  // ends first: members end in reverse order
    bool fileClosed_ = false;
};

}  // namespace player
