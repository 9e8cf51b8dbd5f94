// Repeat last shift: Shift's scope menu and walk with this editor's last
// amount, without the dialog.
#include "commands.h"

bool repeatLastShift(EditorMemory &memory, PlayerLink &player)
{
    return memory.lastShift && shiftTimes(memory, player, memory.lastShift);
}
