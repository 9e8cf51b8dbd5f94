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

    bool isRunning() override;
    void run() override;
    void pause() override;
    Timestamp position() override;
    void seekTo(Timestamp t) override;
    void stepFrame(Action step) override;
    void reloadSubtitles() override;
    std::wstring identity() const override { return identityOf(processId_); }
    std::vector<HostString> breakNotice() const override { return {}; }
    bool breakable() const override { return false; }

    static std::wstring identityOf(DWORD processId);

private:
    DWORD processId_;
    HWND window_;
    Kind kind_;
    ComRef<IMediaControl> control_;
    ComRef<IMediaSeeking> seeking_;  // ends first: members end in reverse order
};

}  // namespace player
