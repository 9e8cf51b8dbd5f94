// The main menu, which the plugin menu's entry opens in an editor.
#pragma once

#include "editor_registry.h"

#include "messages.h"

// True when a command was done, false when the menu was left.
bool showMainMenu(EditorData &editor);
// One of its items, as if chosen (a command called by name); a submenu's item
// opens that menu.
bool runMainItem(EditorData &editor, MessageId item);
