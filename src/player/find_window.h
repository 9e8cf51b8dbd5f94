// The search for a player's main window among the top-level windows.
#pragma once

#include "player_kind.h"

#include "../platform/platform.h"

struct WindowSearch {
    DWORD processId = 0;                                   // the process sought
    HWND window = nullptr;                                 // written only on a match
    player::Kind kind = player::Kind::MediaPlayerClassic;  // by the class found, on a match
};

// True when a window of search.processId has a player's main window class;
// it is stored in search.window and its kind in search.kind. Throws Win32Exception when the enumeration fails.
bool findWindow(WindowSearch &search);
