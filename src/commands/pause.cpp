// Pause: the attached player paused when it plays, set playing otherwise.
#include "player_commands.h"

void togglePause(PlayerLink &player)
{
    if (!player.attached()) return;
    if (player.isRunning())
        player.pause();
    else
        player.run();
}
