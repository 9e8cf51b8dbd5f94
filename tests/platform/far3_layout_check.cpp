// Compiles the FAR 3 declarations and the FAR 3 build's GUIDs on their own, so that
// each build checks them: the Windows builds hold every record to its x86 or x64
// layout, and no DLL carries this file.
#include "platform/far3.h"
#include "platform/far3/window_guids.h"
