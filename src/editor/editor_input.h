// The editor's input events as the plugin reads them.
#pragma once

#include "../platform/platform.h"

// True for a key event, those the host makes up itself included.
bool isKeyEvent(const INPUT_RECORD &rec);
