// The eight entry points FAR 3 calls. As in the FAR 1.7x build they only find
// the editor, call the operation and catch at the edge. Following playback runs
// on the synchro tick, since FAR 3 sends editor plugins no idle event.
#include "exports.h"

#include "far3_host.h"
#include "main_menu.h"
#include "synchro_clock.h"
#include "synchro_tick.h"
#include "undo_group.h"

#include <algorithm>
#include <exception>

#ifndef CUEWRIGHT_VERSION_MAJOR
#define CUEWRIGHT_VERSION_MAJOR 1
#define CUEWRIGHT_VERSION_MINOR 0
#define CUEWRIGHT_VERSION_PATCH 0
#endif

namespace {

void requestSynchro(void *)
{
    far3host::info.AdvControl(&window_id::Plugin, far3::ACTL_SYNCHRO, 0, nullptr);
}

SynchroTick synchroTick(requestSynchro, nullptr);
#if defined(_WIN32)
SynchroClock synchroClock;
#endif

// The editor the user is in: the last EE_GOTFOCUS not followed by its EE_KILLFOCUS.
std::intptr_t focusedEditor = -1;

const GUID pluginMenuGuids[] = {window_id::PluginMenuItem};
const far3::FarChar *const pluginMenuStrings[] = {FAR3_TEXT("Cuewright")};

constexpr DWORD kModifierKeys =
    RIGHT_ALT_PRESSED | LEFT_ALT_PRESSED | RIGHT_CTRL_PRESSED | LEFT_CTRL_PRESSED | SHIFT_PRESSED;

void trackScrollLock(const INPUT_RECORD &rec)
{
    if (rec.EventType == KEY_EVENT) {
        synchroTick.setScrollLock((rec.Event.KeyEvent.dwControlKeyState & SCROLLLOCK_ON) != 0);
    } else if (rec.EventType == MOUSE_EVENT) {
        synchroTick.setScrollLock((rec.Event.MouseEvent.dwControlKeyState & SCROLLLOCK_ON) != 0);
    }
}

bool sameGuid(const GUID &a, const GUID &b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::equal(a.Data4, a.Data4 + 8, b.Data4);
}

// A failed command is reported in FAR's warning box; the entry point's fixed
// result is returned instead.
template <typename Result, typename Work>
Result guarded(Result fallback, Work &&work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        far3main::reportException(e);
        return fallback;
    }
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
    info->Guid = window_id::Plugin;
    info->Title = FAR3_TEXT("Cuewright");
    info->Description = FAR3_TEXT("Times subtitle scripts against a running player");
    info->Author = FAR3_TEXT("The Cuewright developers");
}

void WINAPI SetStartupInfoW(const far3::PluginStartupInfo *info)
{
    // Both records are FAR's copies on its own stack.
    far3host::info = *info;
    if (info->FSF) far3host::standardFunctions = *info->FSF;
    far3host::info.FSF = &far3host::standardFunctions;
    CoInitialize(nullptr);
#if defined(_WIN32)
    synchroClock.start(synchroTick);  // without its thread following stays off
#endif
}

void WINAPI GetPluginInfoW(far3::PluginInfo *info)
{
    *info = far3::PluginInfo{};
    info->StructSize = sizeof *info;
    info->Flags = far3::PF_EDITOR | far3::PF_DISABLEPANELS;
    info->PluginMenu.Guids = pluginMenuGuids;
    info->PluginMenu.Strings = pluginMenuStrings;
    info->PluginMenu.Count = 1;
}

HANDLE WINAPI OpenW(const far3::OpenInfo *info)
{
    // A macro's call or an unknown item opens nothing.
    if (info->OpenFrom != far3::OPEN_EDITOR || !info->Guid ||
        !sameGuid(*info->Guid, window_id::PluginMenuItem))
        return nullptr;
    guarded(false, [] {
        // One command runs per call: everything it writes is one Ctrl+Z.
        UndoGroup group;
        return far3main::showMainMenu();
    });
    return nullptr;
}

std::intptr_t WINAPI ProcessEditorInputW(const far3::ProcessEditorInputInfo *info)
{
    return guarded(std::intptr_t{0}, [&]() -> std::intptr_t {
        const INPUT_RECORD &rec = info->Rec;
        trackScrollLock(rec);
        const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
        if (rec.EventType == KEY_EVENT && key.bKeyDown && key.wVirtualKeyCode == VK_F2 &&
            (key.dwControlKeyState & kModifierKeys) == 0) {
            far3host::editorControl(far3::ECTL_SAVEFILE, nullptr);
            return 1;
        }
        return 0;
    });
}

std::intptr_t WINAPI ProcessEditorEventW(const far3::ProcessEditorEventInfo *info)
{
    return guarded(std::intptr_t{0}, [&]() -> std::intptr_t {
        switch (info->Event) {
        case far3::EE_GOTFOCUS:
            focusedEditor = info->EditorID;
            break;
        case far3::EE_KILLFOCUS:
        case far3::EE_CLOSE:
            if (focusedEditor == info->EditorID) focusedEditor = -1;
            break;
        default:
            break;
        }
        return 0;
    });
}

std::intptr_t WINAPI ProcessSynchroEventW(const far3::ProcessSynchroEventInfo *info)
{
    if (info->Event != far3::SE_COMMONSYNCHRO) return 0;
    guarded(0, [] {
        // Clears the outstanding mark. The follow step (for focusedEditor) joins
        // when this build's editors can be attached to a player.
        synchroTick.onSynchroEvent();
        return 0;
    });
    return 0;
}

void WINAPI ExitFARW(const far3::ExitInfo *)
{
#if defined(_WIN32)
    synchroClock.stop();  // the thread ends before anything it could reach goes
#else
    synchroTick.stop();
#endif
    CoUninitialize();
}

}  // extern "C"
