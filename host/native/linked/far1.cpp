// The native runner of the FAR 1.7x build: the plugin's six entry points, linked in.
#include "../../plugin_binding.h"

#include "../play_steps.h"
#include "player/clock_seam.h"
#include "plugin/entry_far1.h"

PluginEntryPoints linkedPlugin()
{
    PluginEntryPoints plugin;
    plugin.generation = FarGeneration::Far1;
    plugin.SetStartupInfo = SetStartupInfo;
    plugin.GetPluginInfo = GetPluginInfo;
    plugin.OpenPlugin = OpenPlugin;
    plugin.Configure = Configure;
    plugin.ProcessEditorEvent = ProcessEditorEvent;
    plugin.ProcessEditorInput = ProcessEditorInput;
    plugin.ExitFAR = ExitFAR;
    // The play clock's real thread, its periods let through one at a time by `advance`.
    player::usePeriodSource(&playSteps());
    plugin.playPeriod = stepPlayPeriod;
    return plugin;
}
