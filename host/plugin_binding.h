// How the runner reaches the plugin: linked in natively, loaded from
// Cuewright.dll with LoadLibrary under Windows.
#pragma once

#include "../src/platform/far.h"

#include <string>

struct PluginEntryPoints {
    void (WINAPI *SetStartupInfo)(const PluginStartupInfo *) = nullptr;
    void (WINAPI *GetPluginInfo)(PluginInfo *) = nullptr;
    HANDLE (WINAPI *OpenPlugin)(int, int) = nullptr;
    int (WINAPI *ProcessEditorEvent)(int, void *) = nullptr;
    int (WINAPI *ProcessEditorInput)(const INPUT_RECORD *) = nullptr;
    void (WINAPI *ExitFAR)() = nullptr;
    std::string modulePath;  // ModuleName handed to the plugin
};
