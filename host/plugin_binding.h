// How the runner reaches the plugin: linked in natively, loaded from
// Cuewright.dll with LoadLibrary under Windows.
#pragma once

#include "../src/platform/far.h"

#include <functional>
#include <string>

struct PluginEntryPoints {
    void(WINAPI *SetStartupInfo)(const PluginStartupInfo *) = nullptr;
    void(WINAPI *GetPluginInfo)(PluginInfo *) = nullptr;
    HANDLE(WINAPI *OpenPlugin)(int, int) = nullptr;
    int(WINAPI *ProcessEditorEvent)(int, void *) = nullptr;
    int(WINAPI *ProcessEditorInput)(const INPUT_RECORD *) = nullptr;
    void(WINAPI *ExitFAR)() = nullptr;
    std::string modulePath;  // ModuleName handed to the plugin
};

// What one scenario file came to.
struct Verdict {
    enum Kind { Passed, Failed, Skipped } kind = Passed;
    int line = 0;      // where it failed; 0 for the file as a whole
    std::string text;  // what was expected, what was seen
};

// True in the build that links the plugin; `only native` files run only there.
bool nativeBuild();

// Where the plugin is found when --plugin is not given: under Windows
// Cuewright.dll beside the runner, else in ..\Cuewright\ (the package beside
// dist\bin); natively the module path handed over.
std::string defaultPluginPath();

// Runs `run` with the plugin as it is just after loading, every global fresh,
// and unloads it afterwards. A plugin that cannot be loaded, or a run that
// crashes, is a failed verdict. pluginPath: the DLL under Windows; natively the
// module path handed over.
Verdict runWithFreshPlugin(const std::string &pluginPath,
                           const std::function<Verdict(const PluginEntryPoints &)> &run);

// The scenario line about to run, so that a crash can be placed (native only).
void reportProgress(int line);
