// How the runner reaches the plugin: linked in natively, loaded from
// Cuewright.dll with LoadLibrary under Windows.
#pragma once

#include "../src/platform/far.h"
#include "../src/platform/far3.h"

#include <functional>
#include <string>

// Which interface a plugin speaks: a DLL that exports GetGlobalInfoW is FAR 3's.
enum class FarGeneration { Far1, Far3 };

struct Far3EntryPoints {
    void(WINAPI *GetGlobalInfoW)(far3::GlobalInfo *) = nullptr;
    void(WINAPI *SetStartupInfoW)(const far3::PluginStartupInfo *) = nullptr;
    void(WINAPI *GetPluginInfoW)(far3::PluginInfo *) = nullptr;
    HANDLE(WINAPI *OpenW)(const far3::OpenInfo *) = nullptr;
    std::intptr_t(WINAPI *ProcessEditorInputW)(const far3::ProcessEditorInputInfo *) = nullptr;
    std::intptr_t(WINAPI *ProcessEditorEventW)(const far3::ProcessEditorEventInfo *) = nullptr;
    std::intptr_t(WINAPI *ProcessSynchroEventW)(const far3::ProcessSynchroEventInfo *) = nullptr;
    void(WINAPI *ExitFARW)(const far3::ExitInfo *) = nullptr;
    // One period of the plugin's synchro clock, its step over when this returns:
    // natively the plugin's period step itself (it has no clock thread), under
    // Windows the runner letting the plugin's clock thread through one period.
    void (*synchroPeriod)() = nullptr;
    std::intptr_t(WINAPI *ConfigureW)(const far3::ConfigureInfo *) = nullptr;  // may be absent
};

struct PluginEntryPoints {
    void(WINAPI *SetStartupInfo)(const PluginStartupInfo *) = nullptr;
    void(WINAPI *GetPluginInfo)(PluginInfo *) = nullptr;
    HANDLE(WINAPI *OpenPlugin)(int, std::intptr_t) = nullptr;
    int(WINAPI *ProcessEditorEvent)(int, void *) = nullptr;
    int(WINAPI *ProcessEditorInput)(const INPUT_RECORD *) = nullptr;
    void(WINAPI *ExitFAR)() = nullptr;
    std::string modulePath;  // ModuleName handed to the plugin
    FarGeneration generation = FarGeneration::Far1;
    Far3EntryPoints far3;  // set for FAR 3; the six above for FAR 1.7x
    // One period of the plugin's play clock, its step over when this returns
    // (either generation): the runner letting the clock's thread through one
    // period, natively through the clock's seam (native/play_steps.h), under
    // Windows through the DLL's imports (win/clock_hook.h).
    void (*playPeriod)() = nullptr;
    // FAR starting again: the plugin unloaded and loaded afresh, these entry
    // points replaced; what went wrong, or empty. Null natively, where the
    // plugin is linked in and its globals stay as ExitFAR left them.
    std::function<std::string(PluginEntryPoints &)> reload = nullptr;
    int(WINAPI *Configure)(int) = nullptr;  // may be absent: FAR lists the line all the same
};

// What one scenario file came to.
struct Verdict {
    enum Kind { Passed, Failed, Skipped } kind = Passed;
    int line = 0;      // where it failed; 0 for the file as a whole
    std::string text;  // what was expected, what was seen
};

// True in the build that links the plugin; `only native` files run only there.
bool nativeBuild();

#if !defined(_WIN32)
// The entry points linked into this runner: each native runner links one plugin build.
PluginEntryPoints linkedPlugin();
#endif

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
