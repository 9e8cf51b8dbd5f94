// The six entry points FAR 1.7x calls. They only find the editor's data, call
// the command and catch at the edge.
#include "entry_far1.h"

#include "editor_registry.h"
#include "guarded.h"
#include "main_menu.h"
#include "named_commands.h"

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

// What FAR 1.75's callplugin finds the plugin by: "Cuew", four letters read
// little-endian, as FAR's own plugins make theirs. The key maps call it: it never changes.
constexpr DWORD kSysId = 0x77657543;

// The lowest address Windows ever maps: a macro's number argument is below it.
constexpr std::intptr_t kLowestAddress = 0x10000;
// A command's name and value; a longer string is no command's.
constexpr std::size_t kLongestCall = 512;

// A macro's call (FAR 1.75's callplugin, or FAR 3's Plugin.Call through its
// wrapper): the command named by item's string, run in the editor only.
void callFromMacro(int openFrom, std::intptr_t item)
{
    const int area = openFrom & ~OPEN_FROMMACRO;
    if ((area != OPEN_EDITOR && area != FAR3_MACROAREA_EDITOR) || item < kLowestAddress) return;
    const char *text = reinterpret_cast<const char *>(item);
    std::size_t length = 0;
    while (length < kLongestCall && text[length]) ++length;
    if (length == kLongestCall) return;
    guarded(false, [&] { return runNamedCommand(currentData(), HostText(text, length), {}); });
}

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
    info->SysID = kSysId;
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

HANDLE WINAPI OpenPlugin(int openFrom, std::intptr_t item)
{
    // Any other handle would be taken for a new panel, so the answer is always this one.
    if (openFrom & OPEN_FROMMACRO)
        callFromMacro(openFrom, item);
    else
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
