// The runner's FAR 3 side: the same actions through FAR 3's entry points, FAR 3's
// focus events, its synchro events, and Ctrl+Z as FAR 3's editor answers it.
#include "scenario_runner.h"

#include "scenario_values.h"

#include <cstring>

namespace {

// The FAR 3 build the emulator stands for.
constexpr far3::VersionInfo kEmulatedFar{3, 0, 0, 6727, far3::VS_RELEASE};

// FAR's order: Major, Minor, Build, then Revision; the stage does not count.
bool notNewer(const far3::VersionInfo &wanted, const far3::VersionInfo &host)
{
    const DWORD a[] = {wanted.Major, wanted.Minor, wanted.Build, wanted.Revision};
    const DWORD b[] = {host.Major, host.Minor, host.Build, host.Revision};
    for (int i = 0; i < 4; ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return true;
}

bool filled(const far3::FarChar *text) { return text && text[0]; }

bool isCtrlZ(const INPUT_RECORD &record)
{
    const KEY_EVENT_RECORD &key = record.Event.KeyEvent;
    return record.EventType == KEY_EVENT && key.bKeyDown && key.wVirtualKeyCode == 'Z' &&
           (key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) &&
           !(key.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED | SHIFT_PRESSED));
}

}  // namespace

void ScenarioRunner::startup3()
{
    const Far3EntryPoints &w = plugin_.far3;
    far3::GlobalInfo global{};
    global.StructSize = sizeof global;
    w.GetGlobalInfoW(&global);
    static const GUID none{};
    // What FAR checks before it keeps a Unicode plugin loaded.
    if (std::memcmp(&global.Guid, &none, sizeof none) == 0)
        throw ScenarioError("GetGlobalInfoW gave no plugin GUID: FAR 3 would unload the plugin");
    if (!filled(global.Title) || !filled(global.Description) || !filled(global.Author))
        throw ScenarioError(
            "GetGlobalInfoW left the title, description or author empty: FAR 3 would unload the "
            "plugin");
    if (!notNewer(global.MinFarVersion, kEmulatedFar))
        throw ScenarioError("GetGlobalInfoW asks for a FAR newer than 3.0 build 6727");
    pluginGuid_ = global.Guid;
    // FAR hands over copies on its own stack.
    const far3::PluginStartupInfo info = host_.startupInfo3(plugin_.modulePath, pluginGuid_);
    w.SetStartupInfoW(&info);
    host_.far3Change = [this](int editorId, far3::EDITOR_CHANGETYPE type, int line) {
        if (exited_) return;
        far3::EditorChange change{};
        change.StructSize = sizeof change;
        change.Type = type;
        change.StringNumber = line;
        sendEditorEvent3(far3::EE_CHANGE, editorId, &change);
    };
    if (EditorModel *current = host_.currentEditor())
        sendEditorEvent3(far3::EE_GOTFOCUS, current->id, nullptr);
}

int ScenarioRunner::sendEditorEvent3(int event, int editorId, void *param)
{
    far3::ProcessEditorEventInfo info{};
    info.StructSize = sizeof info;
    info.Event = event;
    info.Param = param;
    info.EditorID = editorId;
    const int result = static_cast<int>(plugin_.far3.ProcessEditorEventW(&info));
    if (host_.trace)
        host_.trace("ProcessEditorEventW " + std::to_string(event) + " editor " +
                    std::to_string(editorId) + " -> " + std::to_string(result));
    return result;
}

int ScenarioRunner::currentEditorId()
{
    const EditorModel *current = host_.currentEditor();
    return current ? current->id : -1;
}

void ScenarioRunner::focusChanged(int before)
{
    if (!started_ || exited_ || !far3()) return;
    const int after = currentEditorId();
    if (after == before) return;
    if (before != -1 && host_.editors().count(before))
        sendEditorEvent3(far3::EE_KILLFOCUS, before, nullptr);
    if (after != -1) sendEditorEvent3(far3::EE_GOTFOCUS, after, nullptr);
}

void ScenarioRunner::actionOpen3(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    editor();
    far3::PluginInfo info{};
    info.StructSize = sizeof info;
    plugin_.far3.GetPluginInfoW(&info);
    if (!(info.Flags & far3::PF_EDITOR) || info.PluginMenu.Count < 1 || !info.PluginMenu.Guids ||
        !info.PluginMenu.Strings || !filled(info.PluginMenu.Strings[0]))
        throw ScenarioError("the plugin offers no entry in the editor's plugin menu");
    far3::OpenInfo open{};
    open.StructSize = sizeof open;
    open.OpenFrom = far3::OPEN_EDITOR;
    open.Guid = &info.PluginMenu.Guids[0];
    const HANDLE handle = plugin_.far3.OpenW(&open);
    // Null opens no panel, as INVALID_HANDLE_VALUE does on FAR 1.7x: both read -1.
    result_ = handle ? static_cast<long long>(reinterpret_cast<std::intptr_t>(handle)) : -1;
}

void ScenarioRunner::actionInput3(const ScenarioCommand &c)
{
    const bool isKey = c.name == "key";
    EditorModel &ed = editor();
    far3::ProcessEditorInputInfo info{};
    info.StructSize = sizeof info;
    info.Rec = isKey ? keyEvent(c.args) : mouseEvent(c.args);
    const KEY_EVENT_RECORD &pressed = info.Rec.Event.KeyEvent;
    if (isKey && info.Rec.EventType == KEY_EVENT && !pressed.wVirtualKeyCode &&
        !pressed.wVirtualScanCode && !pressed.uChar.AsciiChar) {
        // FAR 1.7x's idle event: FAR 3 never sends it, and is idle on its synchro
        // tick instead. The keyless event's answer is always 0.
        tickOnce();
        result_ = 0;
        return;
    }
    if (info.Rec.EventType == KEY_EVENT) {
        // The console gives FAR 3 the character in UTF-16.
        KEY_EVENT_RECORD &key = info.Rec.Event.KeyEvent;
        key.uChar.UnicodeChar = static_cast<unsigned char>(key.uChar.AsciiChar);
    }
    result_ = plugin_.far3.ProcessEditorInputW(&info);
    // What the plugin left alone, FAR's editor does: Ctrl+Z undoes one step.
    if (*result_ == 0 && isCtrlZ(info.Rec)) {
        far3::EditorUndoRedo undo{};
        undo.StructSize = sizeof undo;
        undo.Command = far3::EUR_UNDO;
        host_.far3Editor(ed).control(far3::ECTL_UNDOREDO, 0, &undo);
    }
}

void ScenarioRunner::actionEvent3(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    EditorModel &ed = editor();
    const std::string kind = word(c.args[0]);
    if (kind == "read") {
        result_ = sendEditorEvent3(far3::EE_READ, ed.id, nullptr);
    } else if (kind == "save") {
        far3::EditorSaveFile save{};
        save.StructSize = sizeof save;
        save.CodePage = far3::CP_DEFAULT;
        result_ = sendEditorEvent3(far3::EE_SAVE, ed.id, &save);
    } else if (kind == "redraw") {
        result_ =
            sendEditorEvent3(far3::EE_REDRAW, ed.id, reinterpret_cast<void *>(far3::EEREDRAW_ALL));
    } else {
        throw ScenarioError("expected read, save or redraw, not `" + kind + "`");
    }
}

void ScenarioRunner::actionClose3(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    const int id = c.args.empty() ? editor().id : intValue(c.args[0]);
    if (!host_.editors().count(id)) throw ScenarioError("there is no editor " + std::to_string(id));
    const bool wasCurrent = currentEditorId() == id;
    if (wasCurrent) sendEditorEvent3(far3::EE_KILLFOCUS, id, nullptr);
    // FAR 3 names the closing editor by the record's EditorID; Param is null.
    // Meanwhile the editor answers only GETINFO and GETFILENAME.
    Far3Editor &view = host_.far3Editor(host_.editors().at(id));
    view.setClosing(true);
    result_ = sendEditorEvent3(far3::EE_CLOSE, id, nullptr);
    view.setClosing(false);
    host_.closeEditor(id);
    if (wasCurrent && host_.currentEditor())
        sendEditorEvent3(far3::EE_GOTFOCUS, host_.currentEditor()->id, nullptr);
}

void ScenarioRunner::actionExit3(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    exit3();
}

void ScenarioRunner::exit3()
{
    far3::ExitInfo info{};
    info.StructSize = sizeof info;
    plugin_.far3.ExitFARW(&info);
    exited_ = true;
}

void ScenarioRunner::actionTick(const ScenarioCommand &)
{
    throw ScenarioError("`tick` is FAR 3's synchro clock: mark the file `only far3`");
}

void ScenarioRunner::actionTick3(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    result_ = tickOnce();
}

int ScenarioRunner::tickOnce()
{
    const Far3EntryPoints &w = plugin_.far3;
    // The runner is the plugin's clock: one period passes, and whatever the
    // plugin asked for in it (natively its step; under Windows its own thread).
    w.synchroPeriod();
    const int requests = host_.takeSynchroRequests();
    // FAR, idle, delivers each request on its own thread.
    if (host_.trace) host_.trace("ACTL_SYNCHRO requests: " + std::to_string(requests));
    for (int i = 0; i < requests; ++i) {
        far3::ProcessSynchroEventInfo info{};
        info.StructSize = sizeof info;
        info.Event = far3::SE_COMMONSYNCHRO;
        w.ProcessSynchroEventW(&info);
    }
    return requests;
}

void ScenarioRunner::checkFar3Leftovers()
{
    if (host_.far3DialogsOpen())
        host_.fail(std::to_string(host_.far3DialogsOpen()) +
                   " dialog(s) made by DialogInit were never freed");
    if (host_.far3SettingsOpen())
        host_.fail(std::to_string(host_.far3SettingsOpen()) +
                   " settings handle(s) made by SCTL_CREATE were never freed");
    for (auto &[id, model] : host_.editors()) {
        const int depth = host_.far3Editor(model).groupDepth();
        if (depth != 0)
            host_.fail("editor " + std::to_string(id) + " has " + std::to_string(depth) +
                       " undo group(s) left open (EUR_BEGIN without EUR_END)");
    }
}
