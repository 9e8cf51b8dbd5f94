// fakeplayer's mpv mode: the JSON IPC on \\.\pipe\NAME, served as mpv serves it
// (a fresh instance after each client connects, one thread per client), with
// the answers and faults of the stand-ins' shared mpv (host/mpv_peer).
#pragma once

#include "player.h"

namespace fakeplayer {

// Makes the pipe's first instance (false when the name is taken) and starts
// serving it. The player's fields are then shared with the pipe's threads:
// touch them only inside a PlayerLock, as everywhere.
bool startMpvServer(Player &player);

}  // namespace fakeplayer
