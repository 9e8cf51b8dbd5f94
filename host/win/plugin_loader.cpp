// The Windows way to the plugin: Cuewright.dll loaded with LoadLibrary and its
// undecorated exports (FAR 1.7x's six, or FAR 3's eight when it has
// GetGlobalInfoW) looked up as FAR looks them up; unloaded after each
// scenario so that the next one finds every global fresh. A FAR 3 plugin's
// synchro clock is the runner's to drive (clock_hook.cpp).
#include "../plugin_binding.h"

#include "clock_hook.h"
#include "console_input.h"
#include "pipe_listing.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

std::string runnerDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n < MAX_PATH ? n : 0);
    const std::size_t slash = dir.find_last_of("\\/");
    dir.erase(slash == std::string::npos ? 0 : slash + 1);
    return dir;
}

// Looks up one export into its typed slot; false when the DLL lacks it.
template <typename Function>
bool lookUp(HMODULE module, const char *name, Function &slot)
{
    const FARPROC address = GetProcAddress(module, name);
    if (!address) return false;
    slot = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
    return true;
}

}  // namespace

bool nativeBuild() { return false; }

// Beside the runner, as in the build folder; else in the package folder next to
// the runner's, as scripts/build lays out dist/bin with dist/Cuewright-far1-x86
// and dist/bin64 with dist/Cuewright-far3-x64.
std::string defaultPluginPath()
{
    const std::string beside = runnerDir() + "Cuewright.dll";
    if (GetFileAttributesA(beside.c_str()) != INVALID_FILE_ATTRIBUTES) return beside;
    const char *package = sizeof(void *) == 8 ? "Cuewright-far3-x64" : "Cuewright-far1-x86";
    const std::string inPackage = runnerDir() + "..\\" + package + "\\Cuewright.dll";
    if (GetFileAttributesA(inPackage.c_str()) != INVALID_FILE_ATTRIBUTES) return inPackage;
    return beside;
}

void reportProgress(int) {}

Verdict runWithFreshPlugin(const std::string &pluginPath,
                           const std::function<Verdict(const PluginEntryPoints &)> &run)
{
    const HMODULE module = LoadLibraryA(pluginPath.c_str());
    if (!module)
        return {Verdict::Failed, 0,
                "cannot load " + pluginPath + " (error " + std::to_string(GetLastError()) + ")"};

    PluginEntryPoints plugin;
    std::vector<std::string> missing;
    auto need = [&](const char *name, auto &slot) {
        if (!lookUp(module, name, slot)) missing.push_back(name);
    };
    // GetGlobalInfoW marks a Unicode plugin, as it does for FAR 3 itself.
    if (GetProcAddress(module, "GetGlobalInfoW")) {
        plugin.generation = FarGeneration::Far3;
        Far3EntryPoints &w = plugin.far3;
        need("GetGlobalInfoW", w.GetGlobalInfoW);
        need("SetStartupInfoW", w.SetStartupInfoW);
        need("GetPluginInfoW", w.GetPluginInfoW);
        need("OpenW", w.OpenW);
        need("ProcessEditorInputW", w.ProcessEditorInputW);
        need("ProcessEditorEventW", w.ProcessEditorEventW);
        need("ProcessSynchroEventW", w.ProcessSynchroEventW);
        need("ExitFARW", w.ExitFARW);
        if (missing.empty()) {
            // The play clock's first: the synchro clock is the next thread made.
            std::string refused = takeOverPlayClock(module);
            if (refused.empty()) refused = takeOverSynchroClock(module);
            if (!refused.empty()) {
                FreeLibrary(module);
                return {Verdict::Failed, 0, refused};
            }
            w.synchroPeriod = runSynchroPeriod;
        }
    } else {
        need("SetStartupInfo", plugin.SetStartupInfo);
        need("GetPluginInfo", plugin.GetPluginInfo);
        need("OpenPlugin", plugin.OpenPlugin);
        need("ProcessEditorEvent", plugin.ProcessEditorEvent);
        need("ProcessEditorInput", plugin.ProcessEditorInput);
        need("ExitFAR", plugin.ExitFAR);
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string &name : missing) names += (names.empty() ? "" : ", ") + name;
        FreeLibrary(module);
        return {Verdict::Failed, 0, pluginPath + " does not export " + names};
    }
    if (plugin.generation == FarGeneration::Far1) {
        const std::string refused = takeOverPlayClock(module);
        if (!refused.empty()) {
            FreeLibrary(module);
            return {Verdict::Failed, 0, refused};
        }
    }
    plugin.playPeriod = runPlayPeriod;

    takeOverPipeListing(module);
    takeOverConsoleInput(module);
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    plugin.modulePath.assign(path, n < MAX_PATH ? n : 0);
    if (plugin.modulePath.empty()) plugin.modulePath = pluginPath;

    Verdict verdict;
    try {
        verdict = run(plugin);
    } catch (const std::exception &e) {
        verdict = {Verdict::Failed, 0, std::string("the runner failed: ") + e.what()};
    }
    FreeLibrary(module);
    return verdict;
}
