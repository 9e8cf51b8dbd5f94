// The native runner of the FAR 3 build: the plugin's eight W entry points, linked in,
// and the period step of its synchro tick, which the runner's clock calls.
#include "../../plugin_binding.h"

#include "../play_steps.h"
#include "player/clock_seam.h"
#include "plugin/entry_far3.h"

PluginEntryPoints linkedPlugin()
{
    PluginEntryPoints plugin;
    plugin.generation = FarGeneration::Far3;
    Far3EntryPoints &w = plugin.far3;
    w.GetGlobalInfoW = GetGlobalInfoW;
    w.SetStartupInfoW = SetStartupInfoW;
    w.GetPluginInfoW = GetPluginInfoW;
    w.OpenW = OpenW;
    w.ConfigureW = ConfigureW;
    w.ProcessEditorInputW = ProcessEditorInputW;
    w.ProcessEditorEventW = ProcessEditorEventW;
    w.ProcessSynchroEventW = ProcessSynchroEventW;
    w.ExitFARW = ExitFARW;
    w.synchroPeriod = far3SynchroPeriod;
    // The play clock's real thread, its periods let through one at a time by `advance`.
    player::usePeriodSource(&playSteps());
    plugin.playPeriod = stepPlayPeriod;
    return plugin;
}
