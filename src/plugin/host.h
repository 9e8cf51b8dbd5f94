// The plugin's copy of the host's service table, kept for the plugin's whole life.
#pragma once

#include "../platform/far.h"
#include "messages.h"

extern PluginStartupInfo hostInfo;

// Terminated text of a message of the plugin's language file.
inline const char *msg(MessageId id) { return hostInfo.GetMsg(hostInfo.ModuleNumber, id); }

inline int editorControl(int command, void *param) { return hostInfo.EditorControl(command, param); }
