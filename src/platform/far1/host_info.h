// The plugin's copy of the FAR 1.7x service table, kept for the plugin's whole
// life. Only the FAR 1.7x side of the facades uses it.
#pragma once

#include "../far.h"

extern PluginStartupInfo hostInfo;

inline int editorControl(int command, void *param)
{
    return hostInfo.EditorControl(command, param);
}
