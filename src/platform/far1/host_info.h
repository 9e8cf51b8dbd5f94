// The plugin's copy of the FAR 1.7x service table, kept for the plugin's whole
// life. Only the FAR 1.7x side of the facades uses it.
#pragma once

#include "../far.h"

#include <string>

extern PluginStartupInfo hostInfo;
// The registry path FAR keeps plugins' settings under (RootKey), copied at
// startup; empty when FAR gave none.
extern std::string hostRootKey;

inline int editorControl(int command, void *param)
{
    return hostInfo.EditorControl(command, param);
}
