// Every command of every menu by a name that stays from version to version:
// what a macro calls (FAR 3's Plugin.Call, FAR 1.75's callplugin), the key
// maps bind and the help lists. One table: a name, the menu items a keystroke
// macro goes through to the same command, which the call runs as if chosen.
#pragma once

#include "editor_registry.h"

#include "messages.h"

#include "../platform/host_text.h"

#include <span>

struct NamedCommand {
    const char *name;
    // The items chosen from the main menu on: the main menu's item, then the
    // submenu's; kNoItem where the path is shorter (the main menu itself: none).
    MessageId path[2];
    bool needsPlayer;  // without an attached player: its usual warning, and false
    // The command given a value after its name (the help says what it means);
    // null for one that takes none. False: the value does not read, or the
    // command was left (Esc).
    bool (*withValue)(EditorData &editor, HostText value);
};

inline constexpr MessageId kNoItem = MessageCount;

std::span<const NamedCommand> namedCommands();

// Runs the command called name (ASCII letters of either case), with value
// (empty: none), in the current editor, as a macro asks. A name may carry its
// value after a blank ("Shift -0:00:01.00"), for a macro that passes one
// string only. False for a name no command has and for a value where none is
// taken, and nothing is done then; else what the command answers: false when
// it was left (Esc).
bool runNamedCommand(EditorData &editor, HostText name, HostText value);
