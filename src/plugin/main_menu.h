// The main menu, which the plugin menu's entry opens in an editor.
#pragma once

#include "editor_registry.h"

// True when a command was done, false when the menu was left.
bool showMainMenu(EditorData &editor);
