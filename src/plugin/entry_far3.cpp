// The eight entry points FAR 3 calls. As on FAR 1.7x they only find the editor's
// data, call the command and catch at the edge. Following playback runs on
// the synchro tick, since FAR 3 sends editor plugins no idle event, and every
// command's writes are one undo step.
#include "entry_far3.h"

#include "editor_registry.h"
#include "guarded.h"
#include "main_menu.h"
#include "named_commands.h"

#include "../commands/commands.h"
#include "../commands/player_commands.h"
#include "../editor/current_editor.h"
#include "../platform/far3/far3_host.h"
#include "../platform/far3/synchro_clock.h"
#include "../platform/far3/synchro_tick.h"
#include "../player/play_clock.h"

#include <cstdio>
#include <cstring>

namespace {

void requestSynchro(void *)
{
    far3host::info.AdvControl(&far3host::kPluginGuid, far3::ACTL_SYNCHRO, 0, nullptr);
}

SynchroTick synchroTick(requestSynchro, nullptr);
SynchroClock synchroClock;

// The editor the user is in: the last EE_GOTFOCUS not followed by its EE_KILLFOCUS.
std::intptr_t focusedEditor = -1;

const GUID pluginMenuGuids[] = {far3host::kPluginMenuItemGuid};
const far3::FarChar *const pluginMenuStrings[] = {FAR3_TEXT("Cuewright")};
const GUID pluginConfigGuids[] = {far3host::kPluginConfigItemGuid};

EditorData &currentData() { return editorRegistry.lookup(currentEditor.state().editorId); }

// What the clock reads from its own thread, brought up to date on FAR's.
void updateTick()
{
    synchroTick.setAttachedEditors(editorRegistry.attachedCount());
    synchroTick.setScrollLock(scrollLockOn());
}

bool sameGuid(const GUID &a, const GUID &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// EE_CHANGE: a line of a subscribed editor changed, came or went.
void noteChange(const far3::ProcessEditorEventInfo &info)
{
    EditorData *editor = editorRegistry.find(static_cast<int>(info.EditorID));
    const auto *change = static_cast<const far3::EditorChange *>(info.Param);
    if (!editor || !change) return;
    const auto line = static_cast<int>(change->StringNumber);
    switch (change->Type) {
    case far3::ECTYPE_CHANGED: editor->follow.note(FollowIndex::Change::Changed, line); break;
    case far3::ECTYPE_ADDED: editor->follow.note(FollowIndex::Change::Added, line); break;
    case far3::ECTYPE_DELETED: editor->follow.note(FollowIndex::Change::Deleted, line); break;
    default: editor->follow.drop(); break;
    }
}

// The editor closes: its subscription to change events ends with it.
void forgetChanges(int editorId)
{
    EditorData *editor = editorRegistry.find(editorId);
    if (editor && editor->follow.byLine()) currentEditor.unwatchChanges(editorId);
}

// A macro's value as text: a string as it is, a number as the macro wrote it.
HostString valueText(const far3::FarMacroValue &value)
{
    switch (value.Type) {
    case far3::FMVT_STRING:
        return value.Value.String ? HostString(value.Value.String) : HostString();
    case far3::FMVT_DOUBLE: {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value.Value.Double);
        std::string trimmed = text;  // 1.50 as 1.5, 2.00 as 2
        while (trimmed.back() == '0') trimmed.pop_back();
        if (trimmed.back() == '.') trimmed.pop_back();
        return ascii<HostChar>(trimmed);
    }
    case far3::FMVT_INTEGER: return ascii<HostChar>(std::to_string(value.Value.Integer));
    default: return {};
    }
}

// Plugin.Call(guid, name[, value]): the named command, in the editor only.
// True for the macro when it was done.
bool callFromMacro(const far3::OpenMacroInfo *call)
{
    if (far3host::info.MacroControl(&far3host::kPluginGuid, far3::MCTL_GETAREA, 0, nullptr) !=
        far3::MACROAREA_EDITOR)
        return false;
    if (!call || call->Count < 1 || !call->Values || call->Values[0].Type != far3::FMVT_STRING)
        return false;
    const HostString name = valueText(call->Values[0]);
    const HostString value = call->Count > 1 ? valueText(call->Values[1]) : HostString();
    const bool done = guarded(false, [&] {
        UndoGroup group;  // one Ctrl+Z, as from the menu
        return runNamedCommand(currentData(), name, value);
    });
    updateTick();
    return done;
}

}  // namespace

#if !defined(_WIN32)
void far3SynchroPeriod() { synchroTick.onPeriod(); }
#endif

extern "C" {

void WINAPI GetGlobalInfoW(far3::GlobalInfo *info)
{
    info->StructSize = sizeof *info;
    info->MinFarVersion = far3::kInterfaceVersion;
    info->Version = {CUEWRIGHT_VERSION_MAJOR, CUEWRIGHT_VERSION_MINOR, CUEWRIGHT_VERSION_PATCH, 0,
                     far3::VS_RELEASE};
    info->Guid = far3host::kPluginGuid;
    info->Title = FAR3_TEXT("Cuewright");
    info->Description = FAR3_TEXT("Times subtitle scripts against a running player");
    info->Author = FAR3_TEXT("The Cuewright authors");
}

void WINAPI SetStartupInfoW(const far3::PluginStartupInfo *info)
{
    // Both records are FAR's copies on its own stack.
    far3host::info = *info;
    if (info->FSF) far3host::standardFunctions = *info->FSF;
    far3host::info.FSF = &far3host::standardFunctions;
    CoInitialize(nullptr);
    synchroClock.start(synchroTick);  // without its thread following stays off
}

void WINAPI GetPluginInfoW(far3::PluginInfo *info)
{
    *info = far3::PluginInfo{};
    info->StructSize = sizeof *info;
    info->Flags = far3::PF_EDITOR | far3::PF_DISABLEPANELS;
    info->PluginMenu.Guids = pluginMenuGuids;
    info->PluginMenu.Strings = pluginMenuStrings;
    info->PluginMenu.Count = 1;
    info->PluginConfig.Guids = pluginConfigGuids;
    info->PluginConfig.Strings = pluginMenuStrings;
    info->PluginConfig.Count = 1;
}

// Plugins configuration, or Shift+F9 on the plugin's line of the F11 menu: the
// one settings dialog, whichever line was chosen. No panel shows anything of it.
std::intptr_t WINAPI ConfigureW(const far3::ConfigureInfo *)
{
    guarded(false, [] {
        if (const std::optional<LastingSettings> chosen = configureSettings())
            editorRegistry.startAll(*chosen);
        return true;
    });
    return FALSE;
}

HANDLE WINAPI OpenW(const far3::OpenInfo *info)
{
    // A macro gets true for INVALID_HANDLE_VALUE, false for null.
    if (info->OpenFrom == far3::OPEN_FROMMACRO)
        return callFromMacro(reinterpret_cast<const far3::OpenMacroInfo *>(info->Data))
                   ? INVALID_HANDLE_VALUE
                   : nullptr;
    // An unknown item opens nothing.
    if (info->OpenFrom != far3::OPEN_EDITOR || !info->Guid ||
        !sameGuid(*info->Guid, far3host::kPluginMenuItemGuid))
        return nullptr;
    guarded(false, [] {
        // One command runs per call: everything it writes is one Ctrl+Z.
        UndoGroup group;
        return showMainMenu(currentData());
    });
    updateTick();
    return nullptr;
}

std::intptr_t WINAPI ProcessEditorInputW(const far3::ProcessEditorInputInfo *info)
{
    const std::intptr_t result = guarded(0, [&] {
        const EditorState state = currentEditor.state();
        EditorData &editor = editorRegistry.lookup(state.editorId);
        return processInput(editor.player, editor.follow, info->Rec, state);
    });
    updateTick();
    return result;
}

std::intptr_t WINAPI ProcessEditorEventW(const far3::ProcessEditorEventInfo *info)
{
    guarded(0, [&] {
        switch (info->Event) {
        case far3::EE_GOTFOCUS: focusedEditor = info->EditorID; break;
        case far3::EE_KILLFOCUS:
            if (focusedEditor == info->EditorID) focusedEditor = -1;
            break;
        case far3::EE_CLOSE:
            // FAR 3 names the closing editor by the record's EditorID.
            if (focusedEditor == info->EditorID) focusedEditor = -1;
            forgetChanges(static_cast<int>(info->EditorID));
            editorRegistry.erase(static_cast<int>(info->EditorID));
            break;
        case far3::EE_CHANGE: noteChange(*info); break;
        case far3::EE_READ:
            if (EditorData *editor = editorRegistry.find(static_cast<int>(info->EditorID)))
                editor->follow.drop();
            break;
        default: break;
        }
        return 0;
    });
    updateTick();
    return 0;
}

std::intptr_t WINAPI ProcessSynchroEventW(const far3::ProcessSynchroEventInfo *info)
{
    if (info->Event != far3::SE_COMMONSYNCHRO) return 0;
    guarded(0, [] {
        if (!synchroTick.onSynchroEvent() || focusedEditor == -1) return 0;
        // The editor the user is in, when FAR's current editor is that one (not a
        // viewer or the panels above it).
        const EditorState state = currentEditor.state();
        if (state.editorId != focusedEditor) return 0;
        EditorData &editor = editorRegistry.lookup(state.editorId);
        if (editor.player.isRunning()) followPlayback(editor.player, editor.follow, state);
        return 0;
    });
    updateTick();
    return 0;
}

void WINAPI ExitFARW(const far3::ExitInfo *)
{
    synchroClock.stop();      // the thread ends before anything it could reach goes
    player::stopPlayClock();  // its thread ends before anything it could reach goes
    editorRegistry.clear();   // every player reference goes before COM does
    forgetUnstored();
    CoUninitialize();
}

}  // extern "C"
