// The stand-in player's state, owned by its main thread: what the user and
// the plugin did to it.
#pragma once

#include "protocol.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace fakeplayer {

struct Player : Playback {
    PlayerOptions options;
    std::vector<int> commands;        // WM_COMMAND first parameters, as they came
    std::vector<std::int64_t> seeks;  // SetPositions current values, as they came
};

// The player's top-level windows: a helper window, then its main window
// (unless the options say none). The main window records WM_COMMAND.
bool createWindows(Player &player, HINSTANCE instance);

}  // namespace fakeplayer
