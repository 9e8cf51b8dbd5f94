// The stand-in player's state: what the user and the plugin did to it.
#pragma once

#include "mpv_peer.h"
#include "protocol.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace fakeplayer {

struct Player : Playback {
    Player()
    {
        InitializeCriticalSection(&lock);
        hangReleased = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ~Player()
    {
        if (hangReleased) CloseHandle(hangReleased);
        DeleteCriticalSection(&lock);
    }
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    PlayerOptions options;
    std::vector<int> commands;        // WM_COMMAND first parameters, as they came
    std::vector<std::int64_t> seeks;  // SetPositions current values, as they came
    // mpv mode: its own view of position, state and what came over the pipe,
    // shared with the pipe's threads under lock.
    mpvpeer::State mpv;
    ULONGLONG wallAsked = 0;  // clock=wall: when the graph last played on
    // fault=hang: the graph's state and position calls wait on hangReleased,
    // set when the fault is cleared and as the player ends.
    GraphFault graphFault = GraphFault::None;
    HANDLE hangReleased = nullptr;
    CRITICAL_SECTION lock{};
};

// Holds the player's lock: the graph's calls come on COM's threads, the pipe's
// requests on the pipe's, and the runner's orders on the main thread.
class PlayerLock {
public:
    explicit PlayerLock(Player &p) : p_(p) { EnterCriticalSection(&p_.lock); }
    ~PlayerLock() { LeaveCriticalSection(&p_.lock); }
    PlayerLock(const PlayerLock &) = delete;
    PlayerLock &operator=(const PlayerLock &) = delete;

private:
    Player &p_;
};

// The player's top-level windows: a helper window, then its main window
// (unless the options say none). The main window records WM_COMMAND.
bool createWindows(Player &player, HINSTANCE instance);

}  // namespace fakeplayer
