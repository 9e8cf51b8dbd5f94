// The Windows way to the plugin: Cuewright.dll loaded with LoadLibrary and its
// undecorated exports (FAR 1.7x's six, or FAR 3's eight when it has
// GetGlobalInfoW) looked up as FAR looks them up; unloaded after each
// scenario so that the next one finds every global fresh. A FAR 3 plugin's
// synchro clock is the runner's to drive (clock_hook.cpp).
#include "../plugin_binding.h"

#include "clock_hook.h"
#include "console_input.h"
#include "pipe_listing.h"
#include "registry_hook.h"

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

namespace {

// Loads the DLL and looks up its entry points as FAR does, the runner's hooks
// in place; what went wrong (the DLL then unloaded), or empty.
std::string loadPlugin(const std::string &pluginPath, PluginEntryPoints &plugin, HMODULE &module)
{
    module = LoadLibraryA(pluginPath.c_str());
    if (!module)
        return "cannot load " + pluginPath + " (error " + std::to_string(GetLastError()) + ")";

    plugin = PluginEntryPoints{};
    std::vector<std::string> missing;
    auto need = [&](const char *name, auto &slot) {
        if (!lookUp(module, name, slot)) missing.push_back(name);
    };
    auto fail = [&](std::string why) {
        FreeLibrary(module);
        module = nullptr;
        return why;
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
        lookUp(module, "ConfigureW", w.ConfigureW);
        if (missing.empty()) {
            // The play clock's first: the synchro clock is the next thread made.
            std::string refused = takeOverPlayClock(module);
            if (refused.empty()) refused = takeOverSynchroClock(module);
            if (!refused.empty()) return fail(refused);
            w.synchroPeriod = runSynchroPeriod;
        }
    } else {
        need("SetStartupInfo", plugin.SetStartupInfo);
        need("GetPluginInfo", plugin.GetPluginInfo);
        need("OpenPlugin", plugin.OpenPlugin);
        need("ProcessEditorEvent", plugin.ProcessEditorEvent);
        need("ProcessEditorInput", plugin.ProcessEditorInput);
        need("ExitFAR", plugin.ExitFAR);
        lookUp(module, "Configure", plugin.Configure);
    }
    if (!missing.empty()) {
        std::string names;
        for (const std::string &name : missing) names += (names.empty() ? "" : ", ") + name;
        return fail(pluginPath + " does not export " + names);
    }
    if (plugin.generation == FarGeneration::Far1) {
        const std::string refused = takeOverPlayClock(module);
        if (!refused.empty()) return fail(refused);
    }
    plugin.playPeriod = runPlayPeriod;

    takeOverPipeListing(module);
    takeOverRegistryWrites(module);
    takeOverConsoleInput(module);
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(module, path, MAX_PATH);
    plugin.modulePath.assign(path, n < MAX_PATH ? n : 0);
    if (plugin.modulePath.empty()) plugin.modulePath = pluginPath;
    return {};
}

}  // namespace

Verdict runWithFreshPlugin(const std::string &pluginPath,
                           const std::function<Verdict(const PluginEntryPoints &)> &run)
{
    PluginEntryPoints plugin;
    HMODULE module = nullptr;
    if (std::string refused = loadPlugin(pluginPath, plugin, module); !refused.empty())
        return {Verdict::Failed, 0, refused};
    // FAR's restart: the same DLL unloaded, then loaded as at first.
    std::function<std::string(PluginEntryPoints &)> reload;
    reload = [&](PluginEntryPoints &again) {
        if (module) FreeLibrary(module);
        std::string refused = loadPlugin(pluginPath, again, module);
        again.reload = reload;
        return refused;
    };
    plugin.reload = reload;

    Verdict verdict;
    try {
        verdict = run(plugin);
    } catch (const std::exception &e) {
        verdict = {Verdict::Failed, 0, std::string("the runner failed: ") + e.what()};
    }
    if (module) FreeLibrary(module);
    return verdict;
}
