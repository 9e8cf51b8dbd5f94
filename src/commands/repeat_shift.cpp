// Repeat last shift: Shift's scope menu and walk with this editor's last
// amount, without the dialog.
#include "../plugin/editor_context.h"

bool EditorContext::repeatLastShift() { return lastShift && shiftTimes(lastShift); }
