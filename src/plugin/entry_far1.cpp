// The six entry points FAR 1.7x calls. They only find the editor's data, call
// the command and catch at the edge.
#include "entry_far1.h"

#include "editor_registry.h"
#include "guarded.h"
#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/player_commands.h"
#include "../editor/current_editor.h"
#include "../platform/far1/host_info.h"
#include "../player/play_clock.h"

#include <cstdint>

namespace {

EditorData &currentData() { return editorRegistry.lookup(currentEditor.state().editorId); }

const char *const pluginMenuStrings[] = {"Cuewright"};
const char *const pluginConfigStrings[] = {"Cuewright"};

}  // namespace

extern "C" {

void WINAPI SetStartupInfo(const PluginStartupInfo *info)
{
    hostInfo = *info;  // the host passes a copy on its own stack
    hostRootKey = info->RootKey ? info->RootKey : "";
    CoInitialize(nullptr);
}

void WINAPI GetPluginInfo(PluginInfo *info)
{
    *info = PluginInfo{};
    info->StructSize = sizeof(PluginInfo);
    info->Flags = PF_EDITOR | PF_DISABLEPANELS;
    info->PluginMenuStrings = pluginMenuStrings;
    info->PluginMenuStringsNumber = 1;
    info->PluginConfigStrings = pluginConfigStrings;
    info->PluginConfigStringsNumber = 1;
}

// Options, Plugins configuration: the one settings dialog; no panel shows anything of it.
int WINAPI Configure(int /*item*/)
{
    guarded(false, [] {
        if (const std::optional<LastingSettings> chosen = configureSettings())
            editorRegistry.startAll(*chosen);
        return true;
    });
    return FALSE;
}

HANDLE WINAPI OpenPlugin(int /*openFrom*/, int /*item*/)
{
    guarded(false, [] { return showMainMenu(currentData()); });
    textChanged();  // the command may have written: the follow step reads the file again
    return INVALID_HANDLE_VALUE;
}

int WINAPI ProcessEditorEvent(int event, void *param)
{
    return guarded(0, [&] {
        if (event == EE_CLOSE) editorRegistry.erase(*static_cast<const int *>(param));
        // FAR's report that the text changed since it last drew, or a file read in.
        if (event == EE_READ ||
            (event == EE_REDRAW && reinterpret_cast<std::intptr_t>(param) == EEREDRAW_CHANGE))
            textChanged();
        return 0;
    });
}

int WINAPI ProcessEditorInput(const INPUT_RECORD *rec)
{
    return guarded(0, [&] {
        const EditorState state = currentEditor.state();
        EditorData &editor = editorRegistry.lookup(state.editorId);
        return processInput(editor.player, editor.follow, *rec, state);
    });
}

void WINAPI ExitFAR()
{
    player::stopPlayClock();  // its thread ends before anything it could reach goes
    editorRegistry.clear();   // every player reference goes before COM does
    forgetUnstored();
    CoUninitialize();
}

}  // extern "C"
