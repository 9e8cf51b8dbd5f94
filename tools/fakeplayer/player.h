// The stand-in player's state, owned by its main thread: what the user and
// the plugin did to it.
#pragma once

#include "mpv_peer.h"
#include "protocol.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace fakeplayer {

struct Player : Playback {
    PlayerOptions options;
    std::vector<int> commands;        // WM_COMMAND first parameters, as they came
    std::vector<std::int64_t> seeks;  // SetPositions current values, as they came
    // mpv mode: its own view of position, state and what came over the pipe,
    // shared with the pipe's threads under lock.
    mpvpeer::State mpv;
    ULONGLONG wallAsked = 0;  // clock=wall: when the graph last played on
    CRITICAL_SECTION lock{};
};

// Holds the player's lock in mpv mode; no lock is needed otherwise, where only
// the main thread touches the player.
class PlayerLock {
public:
    explicit PlayerLock(Player &p) : p_(p)
    {
        if (p_.options.mpv) EnterCriticalSection(&p_.lock);
    }
    ~PlayerLock()
    {
        if (p_.options.mpv) LeaveCriticalSection(&p_.lock);
    }
    PlayerLock(const PlayerLock &) = delete;
    PlayerLock &operator=(const PlayerLock &) = delete;

private:
    Player &p_;
};

// The player's top-level windows: a helper window, then its main window
// (unless the options say none). The main window records WM_COMMAND.
bool createWindows(Player &player, HINSTANCE instance);

}  // namespace fakeplayer
