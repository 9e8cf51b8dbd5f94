// The emulated FAR 3: its service table, with the same records and answers as the
// FAR 1.7x side where the two agree. Texts arrive as UTF-16 and are recorded as
// UTF-8, so a scenario's expectations read the same on both; the plugin's GUIDs
// are checked on every call that carries them.
#include "far_host.h"

#include "unicode_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using far3::FarChar;

// Counts UTF-16 units up to the terminating zero, not characters, so a surrogate pair counts as
// two. A null pointer counts as an empty text.
std::size_t length16(const FarChar *text)
{
    std::size_t n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}

// A GUID is 16 bytes with no padding between its members, so comparing the bytes is the same as
// comparing the fields one by one.
bool sameGuid(const GUID &a, const GUID &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string guidText(const GUID &g)
{
    // The braced form takes 38 characters (32 hex digits, four dashes, two braces) and a
    // terminator, so 39 of the 40 bytes are used.
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                  g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// The low 16 bits of a menu item's flags carry the character of its check mark. menu3Service reads
// them only when MIF_CHECKED is set.
constexpr far3::MENUITEMFLAGS checkMarkMask = 0xFFFF;
// The bits that ask for one of FAR's ready-made button sets. When any of them is set the box has
// buttons, whatever button count the plugin passed.
constexpr far3::FARMESSAGEFLAGS buttonSetMask = 0xF0000;

// The command's name for trace lines and failures. A command outside this list becomes "ECTL_?"
// here but is still passed on to the editor's view.
const char *commandName3(far3::EDITOR_CONTROL_COMMANDS command)
{
    switch (command) {
    case far3::ECTL_GETSTRING: return "ECTL_GETSTRING";
    case far3::ECTL_SETSTRING: return "ECTL_SETSTRING";
    case far3::ECTL_INSERTSTRING: return "ECTL_INSERTSTRING";
    case far3::ECTL_DELETESTRING: return "ECTL_DELETESTRING";
    case far3::ECTL_INSERTTEXT: return "ECTL_INSERTTEXT";
    case far3::ECTL_GETINFO: return "ECTL_GETINFO";
    case far3::ECTL_SETPOSITION: return "ECTL_SETPOSITION";
    case far3::ECTL_REDRAW: return "ECTL_REDRAW";
    case far3::ECTL_SAVEFILE: return "ECTL_SAVEFILE";
    case far3::ECTL_UNDOREDO: return "ECTL_UNDOREDO";
    case far3::ECTL_GETFILENAME: return "ECTL_GETFILENAME";
    case far3::ECTL_SUBSCRIBECHANGEEVENT: return "ECTL_SUBSCRIBECHANGEEVENT";
    case far3::ECTL_UNSUBSCRIBECHANGEEVENT: return "ECTL_UNSUBSCRIBECHANGEEVENT";
    default: return "ECTL_?";
    }
}

}  // namespace

// UTF-8 of the plugin's text; a lone surrogate fails the file, since FAR would
// show it as a replacement and the user's text would be lost.
static std::string utf8Of(FarHost &host, const char *what, const FarChar *text,
                          std::size_t n = static_cast<std::size_t>(-1))
{
    // An omitted text is an empty one and no failure, so a plugin may leave out a menu's bottom
    // line or a help topic.
    if (!text) return {};
    // The default length, the largest size_t, means the text ends at its terminating zero and has
    // to be measured.
    if (n == static_cast<std::size_t>(-1)) n = length16(text);
    auto out = utf16ToUtf8(toU16(text, n));
    if (!out) {
        // Callers get an empty text after the failure and carry on, so the rest of the call is
        // still recorded and answered.
        host.fail(std::string(what) + ": the text is not UTF-16 (a lone surrogate)");
        return {};
    }
    return *out;
}

// Fills the record through which the plugin reaches the host. ModuleName and FSF point into this
// FarHost, so the host must stay in place while the plugin uses them, and a later call that
// assigns modulePath16_ anew may leave an earlier ModuleName dangling.
far3::PluginStartupInfo FarHost::startupInfo3(const std::string &moduleName, const GUID &pluginGuid)
{
    // checkPlugin and the settings code compare against this GUID, so it has to be set before the
    // plugin makes its first call.
    pluginGuid_ = pluginGuid;
    modulePath_ = moduleName;
    modulePath16_ = utf8ToUtf16(moduleName).value_or(u"");
    // Filling each unused slot turns a stray call into a message and an abort instead of a jump
    // through a null pointer.
    for (auto &slot : far3Functions_.Unused) slot = unused3Service;
    far3Functions_.StructSize = sizeof far3Functions_;

    far3::PluginStartupInfo info{};
    info.StructSize = sizeof info;
    // The cast below reinterprets char16_t storage as FarChar, which can only work while both have
    // the same size.
    static_assert(sizeof(FarChar) == sizeof(char16_t));
    info.ModuleName = reinterpret_cast<const FarChar *>(modulePath16_.c_str());
    for (far3::FARAPIUNUSED *slot :
         {&info.PanelControl, &info.SaveScreen, &info.RestoreScreen, &info.GetDirList,
          &info.GetPluginDirList, &info.FreeDirList, &info.FreePluginDirList, &info.Viewer,
          &info.Editor, &info.Text, &info.ShowHelp, &info.ColorDialog, &info.ViewerControl,
          &info.PluginsControl, &info.FileFilterControl, &info.RegExpControl, &info.FreeScreen})
        *slot = unused3Service;
    info.Menu = menu3Service;
    info.Message = message3Service;
    info.GetMsg = getMsg3Service;
    info.EditorControl = editorControl3Service;
    info.FSF = &far3Functions_;
    info.AdvControl = advControl3Service;
    info.MacroControl = macroControl3Service;
    info.InputBox = inputBox3Service;
    info.DialogInit = dialogInit3Service;
    info.DialogRun = dialogRun3Service;
    info.DialogFree = dialogFree3Service;
    info.SendDlgMessage = sendDlgMessage3Service;
    info.DefDlgProc = defDlgProc3Service;
    info.SettingsControl = settingsControl3Service;
    return info;
}

// Gives the FAR 3 view of an editor, made on first use and then kept under the editor's id, so
// that the change subscription, the undo steps and the texts handed out last from one call to the
// next. The view holds a reference to the model, so the model must outlive it.
Far3Editor &FarHost::far3Editor(EditorModel &editor)
{
    std::unique_ptr<Far3Editor> &slot = far3Editors_[editor.id];
    if (!slot) {
        const int id = editor.id;
        // The callback lives as long as the view, so it takes the id by value. far3Change is
        // tested at each report, which lets it be set or cleared after the view was made.
        slot = std::make_unique<Far3Editor>(editor,
                                            [this, id](far3::EDITOR_CHANGETYPE type, int line) {
                                                if (far3Change) far3Change(id, type, line);
                                            });
    }
    return *slot;
}

// Reads and resets the count in one atomic step, so a request that another thread adds at that
// moment is kept for the next call. After three requests this returns 3, then 0.
int FarHost::takeSynchroRequests() { return synchroRequests_.exchange(0); }

// A null or foreign GUID fails the file, but what follows is up to the caller: GetMsg,
// MacroControl and the change subscriptions give up, while Menu, Message and InputBox ignore the
// result and are still recorded and answered.
bool FarHost::checkPlugin(const char *service, const GUID *pluginId)
{
    if (pluginId && sameGuid(*pluginId, pluginGuid_)) return true;
    fail(std::string(service) + " called with " +
         (pluginId ? "the GUID " + guidText(*pluginId) : std::string("no GUID")) +
         ", not the plugin's " + guidText(pluginGuid_));
    return false;
}

// The plugin gives every menu, input box and dialog a GUID of its own (FAR keeps it
// as the window's identity, and macros name the window by it); the emulator holds
// it to that. Messages may go without.
std::string FarHost::windowIdText(const char *service, const GUID *id, bool required)
{
    // An all-zero GUID is treated as no identity at all, so a window that needs one fails with it
    // just as with a null pointer.
    static const GUID none{};
    if (id && !sameGuid(*id, none)) return guidText(*id);
    if (required) fail(std::string(service) + " called without the window's GUID");
    // The two cases stay apart in the record: a null pointer gives an empty id, a zero GUID gives
    // its text full of zeros.
    return id ? guidText(*id) : std::string();
}

void WINAPI FarHost::unused3Service()
{
    // Written to stderr rather than through fail(), because the process ends right after it and
    // nothing recorded in the host would be reported any more.
    std::fputs("cuewright-host: the plugin called a FAR 3 service the emulator does not provide\n",
               stderr);
    std::abort();
}

// The text returned belongs to the host's messages16_, so the plugin may read it but not free it,
// and it stays valid only until that table is rebuilt.
const FarChar *WINAPI FarHost::getMsg3Service(const GUID *pluginId, std::intptr_t id)
{
    FarHost &host = current();
    static const FarChar empty[] = {0};
    // An unknown GUID gets "" from FAR.
    if (!host.checkPlugin("GetMsg", pluginId)) return empty;
    // The UTF-16 copies are made at the first call and again only when the number of messages
    // differs. A rebuild ends the life of the pointers given out before. A message that is not
    // UTF-8 is stored as "?" so that the indexes of both tables still match.
    if (host.messages16_.size() != host.messages_.size()) {
        host.messages16_.clear();
        for (const std::string &text : host.messages_)
            host.messages16_.push_back(utf8ToUtf16(text).value_or(u"?"));
    }
    const char *text = host.getMsg(static_cast<int>(id));  // fails the file for a bad number
    // Returning here also keeps a number that getMsg answers with an empty text away from the
    // lookup in messages16_.
    if (!*text) return empty;
    return reinterpret_cast<const FarChar *>(
        host.messages16_[static_cast<std::size_t>(id)].c_str());
}

// Turns the call into a MenuRecord with UTF-8 texts and lets answerMenu decide what was chosen;
// its result goes back to the plugin unchanged.
std::intptr_t WINAPI FarHost::menu3Service(const GUID *pluginId, const GUID *id, std::intptr_t x,
                                           std::intptr_t y, std::intptr_t maxHeight,
                                           far3::FARMENUFLAGS flags, const FarChar *title,
                                           const FarChar *bottom, const FarChar *help,
                                           const far3::FarKey * /*breakKeys*/,
                                           std::intptr_t *breakCode, const far3::FarMenuItem *items,
                                           std::size_t count)
{
    FarHost &host = current();
    host.checkPlugin("Menu", pluginId);
    if (breakCode) *breakCode = -1;  // no break key was pressed
    MenuRecord record;
    record.windowId = host.windowIdText("Menu", id, true);
    record.title = utf8Of(host, "Menu title", title);
    record.bottom = utf8Of(host, "Menu bottom", bottom);
    record.helpTopic = utf8Of(host, "Menu help", help);
    record.flags = static_cast<DWORD>(flags);
    record.x = static_cast<int>(x);
    record.y = static_cast<int>(y);
    record.maxHeight = static_cast<int>(maxHeight);
    // A null items pointer gives a menu without items, whatever count says.
    for (std::size_t i = 0; items && i < count; ++i) {
        MenuRecord::Item item;
        item.text = utf8Of(host, "Menu item", items[i].Text);
        item.selected = (items[i].Flags & far3::MIF_SELECTED) != 0;
        item.checked = (items[i].Flags & far3::MIF_CHECKED) != 0;
        // An unchecked item is recorded with mark 0, even if its low flag bits are not zero. A
        // checked item also has 0 when the plugin named no character of its own.
        item.checkMark = item.checked ? static_cast<int>(items[i].Flags & checkMarkMask) : 0;
        item.separator = (items[i].Flags & far3::MIF_SEPARATOR) != 0;
        item.disabled = (items[i].Flags & far3::MIF_DISABLE) != 0;
        record.items.push_back(std::move(item));
    }
    return host.answerMenu(std::move(record));
}

// Records the message box and answers as if the user pressed Enter. The lines come either as an
// array of strings or, with FMSG_ALLINONE, as one string, and both forms end up in record.items.
std::intptr_t WINAPI FarHost::message3Service(const GUID *pluginId, const GUID *id,
                                              far3::FARMESSAGEFLAGS flags, const FarChar *help,
                                              const FarChar *const *items, std::size_t count,
                                              std::intptr_t buttons)
{
    FarHost &host = current();
    host.checkPlugin("Message", pluginId);
    MessageRecord record;
    record.windowId = host.windowIdText("Message", id, false);
    record.flags = static_cast<DWORD>(flags);
    record.helpTopic = utf8Of(host, "Message help", help);
    if (flags & far3::FMSG_ALLINONE) {
        // One string, its lines split at \n; a trailing \n ends the last line.
        std::string all = utf8Of(host, "Message", reinterpret_cast<const FarChar *>(items));
        // Only one trailing newline is dropped, so "Title\nLine\n" gives the two items "Title" and
        // "Line", while a second newline at the end would leave an empty last item.
        if (!all.empty() && all.back() == '\n') all.pop_back();
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = all.find('\n', start);
            // On the last line end is npos, and the very large length that results makes substr
            // take all that is left. An empty text passes here once and gives one empty item.
            record.items.push_back(all.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    } else {
        for (std::size_t i = 0; items && i < count; ++i)
            record.items.push_back(utf8Of(host, "Message item", items[i]));
        // Only the array form is held to this minimum. The call returns before recordMessage, so
        // such a box leaves a failure but no message record.
        if (record.items.size() < 2) {
            host.fail("Message with " + std::to_string(record.items.size()) +
                      " items: FAR 3 shows nothing without a title and a line");
            return -1;
        }
    }
    const bool hasButtons = (flags & buttonSetMask) != 0 || buttons > 0;
    // The plugin's own button count matters only without a ready-made set. With a set in the flags
    // it is recorded as 0, and hasButtons is still true.
    record.buttons = (flags & buttonSetMask) ? 0 : static_cast<int>(buttons);
    host.recordMessage(std::move(record));
    // Enter on the first button; a box without buttons only shows itself.
    return hasButtons ? 0 : -1;
}

// Records the request, takes the scenario's answer, writes it to dest, updates the history and
// only then hands over the finished record. The result is 1 for an accepted entry and 0 otherwise.
std::intptr_t WINAPI FarHost::inputBox3Service(const GUID *pluginId, const GUID *id,
                                               const FarChar *title, const FarChar *prompt,
                                               const FarChar *historyName, const FarChar *source,
                                               FarChar *dest, std::size_t destSize,
                                               const FarChar *help, far3::INPUTBOXFLAGS flags)
{
    FarHost &host = current();
    host.checkPlugin("InputBox", pluginId);
    InputRecord record;
    record.windowId = host.windowIdText("InputBox", id, true);
    record.title = utf8Of(host, "InputBox title", title);
    record.prompt = utf8Of(host, "InputBox prompt", prompt);
    record.history = utf8Of(host, "InputBox history", historyName);
    record.source =
        utf8Of(host, "InputBox text", source);  // read first: dest may be the same buffer
    record.helpTopic = utf8Of(host, "InputBox help", help);
    // With a history and nothing given, FAR 3 fills in the last entry.
    if (record.source.empty() && !record.history.empty() && !(flags & far3::FIB_NOUSELASTHISTORY)) {
        const auto kept = host.history.find(record.history);
        if (kept != host.history.end() && !kept->second.empty())
            record.source = kept->second.front();
    }
    record.destLength = static_cast<int>(destSize);
    record.flags = static_cast<DWORD>(flags);
    const std::optional<std::string> answer = host.takeInputAnswer(record);
    std::intptr_t result = 0;
    std::u16string text;
    // No answer at all stands for Esc. An empty answer is accepted only with FIB_ENABLEEMPTY; in
    // the other cases text stays empty and result stays 0.
    if (answer && (!answer->empty() || (flags & far3::FIB_ENABLEEMPTY))) {
        text = utf8ToUtf16(*answer).value_or(u"");
        result = 1;
    }
    // FAR 3 writes "" on Esc and on an empty entry; a long one is cut to fit.
    if (dest && destSize > 0) {
        // destSize includes the terminator, so a buffer of 5 takes at most four units: "abcdef"
        // arrives as "abcd" and a zero. The check for destSize > 0 above keeps the subtraction
        // from wrapping round.
        const std::size_t n = std::min(text.size(), destSize - 1);
        for (std::size_t i = 0; i < n; ++i) dest[i] = static_cast<FarChar>(text[i]);
        dest[n] = 0;
        // Only an accepted entry that is not empty enters the history, in the cut form the plugin
        // received rather than the full answer.
        if (result && !record.history.empty() && n > 0) {
            std::vector<std::string> &kept = host.history[record.history];
            const std::string entry = utf16ToUtf8(text.substr(0, n)).value_or("");
            // Removing an equal entry first keeps the history free of duplicates and puts the
            // newest in front: entering b into a, b, c gives b, a, c. The front entry is the one
            // offered when a later box has no text of its own.
            std::erase(kept, entry);
            kept.insert(kept.begin(), entry);
        }
    }
    host.finishInput(std::move(record), static_cast<int>(result));
    return result;
}

// Finds the editor, checks and counts the command, and lets the editor's Far3Editor carry it out.
// The view does not know the host, so its failures are collected here.
std::intptr_t WINAPI FarHost::editorControl3Service(std::intptr_t editorId,
                                                    far3::EDITOR_CONTROL_COMMANDS command,
                                                    std::intptr_t param1, void *param2)
{
    FarHost &host = current();
    EditorModel *editor = nullptr;
    if (editorId == far3::CURRENT_EDITOR) {
        editor = host.currentEditor();
    } else {
        const auto found = host.editors_.find(static_cast<int>(editorId));
        if (found != host.editors_.end()) editor = &found->second;
    }
    // An editor that is not open is answered with 0 and a trace line, but does not fail the file
    // or count as a call.
    if (!editor) {
        host.traceLine(std::string("EditorControl ") + commandName3(command) + " editor " +
                       std::to_string(editorId) + " that is not open -> 0");
        return 0;
    }
    Far3Editor &view = host.far3Editor(*editor);
    // The GUID can be checked only when a record came with the call. A wrong one returns before
    // the command is counted or reaches the view, so the subscription stays as it was.
    if ((command == far3::ECTL_SUBSCRIBECHANGEEVENT ||
         command == far3::ECTL_UNSUBSCRIBECHANGEEVENT) &&
        param2 &&
        !host.checkPlugin(commandName3(command),
                          &static_cast<const far3::EditorSubscribeChangeEvent *>(param2)->PluginId))
        return 0;
    if (command == far3::ECTL_REDRAW) ++host.redraws;
    // Counted under FAR 1.7x's numbers, which `expect calls` names: the first ten
    // are the same in both; the save moved.
    if (command <= far3::ECTL_REDRAW) ++host.editorCalls[command];
    // The global ::ECTL_SAVEFILE is FAR 1.7x's number and far3::ECTL_SAVEFILE is FAR 3's; mixing
    // them up would count saves under a different command.
    if (command == far3::ECTL_SAVEFILE) ++host.editorCalls[::ECTL_SAVEFILE];
    const std::intptr_t result = view.control(command, param1, param2);
    host.traceLine(std::string("EditorControl ") + commandName3(command) + " -> " +
                   std::to_string(result));
    // Passed on after each command and then cleared, so a failure is charged to the file once and
    // not again with the next call.
    for (const std::string &failure : view.failures) host.fail(failure);
    view.failures.clear();
    return result;
}

// Only the area, which a plugin called by a macro asks: the editor while one is
// open, else the panels.
std::intptr_t WINAPI FarHost::macroControl3Service(const GUID *pluginId,
                                                   far3::FAR_MACRO_CONTROL_COMMANDS command,
                                                   std::intptr_t, void *)
{
    FarHost &host = current();
    if (!host.checkPlugin("MacroControl", pluginId)) return 0;
    if (command != far3::MCTL_GETAREA) {
        host.fail("MacroControl command " + std::to_string(command) + " is not emulated");
        return 0;
    }
    const std::intptr_t area =
        host.currentEditor() ? far3::MACROAREA_EDITOR : far3::MACROAREA_SHELL;
    host.traceLine("MacroControl MCTL_GETAREA -> " + std::to_string(area));
    return area;
}

std::intptr_t WINAPI FarHost::advControl3Service(const GUID *pluginId,
                                                 far3::ADVANCED_CONTROL_COMMANDS command,
                                                 std::intptr_t, void *)
{
    // May come from the plugin's own thread: only counted here, and answered on the
    // runner's thread when the scenario lets FAR be idle.
    FarHost &host = current();
    // The GUID is compared directly and not with checkPlugin, which would record a failure from
    // whatever thread made this call. A wrong GUID or another command just gets 0.
    if (command != far3::ACTL_SYNCHRO || !pluginId || !sameGuid(*pluginId, host.pluginGuid_))
        return 0;
    // takeSynchroRequests collects this count later; no work is done for the plugin inside this
    // call.
    ++host.synchroRequests_;
    return 1;
}

// This service has no GUID parameter: SCTL_CREATE brings the GUID in its record, and later calls
// are known by the handle it gave.
std::intptr_t WINAPI FarHost::settingsControl3Service(HANDLE handle,
                                                      far3::FAR_SETTINGS_CONTROL_COMMANDS command,
                                                      std::intptr_t param1, void *param2)
{
    return current().settingsControl(handle, command, param1, param2);
}

namespace {

// Names the commands settingsControl refuses as well, so that a failure can say which one the
// plugin tried.
const char *settingsCommandName(far3::FAR_SETTINGS_CONTROL_COMMANDS command)
{
    switch (command) {
    case far3::SCTL_CREATE: return "SCTL_CREATE";
    case far3::SCTL_FREE: return "SCTL_FREE";
    case far3::SCTL_SET: return "SCTL_SET";
    case far3::SCTL_GET: return "SCTL_GET";
    case far3::SCTL_ENUM: return "SCTL_ENUM";
    case far3::SCTL_DELETE: return "SCTL_DELETE";
    case far3::SCTL_CREATESUBKEY: return "SCTL_CREATESUBKEY";
    case far3::SCTL_OPENSUBKEY: return "SCTL_OPENSUBKEY";
    }
    return "SCTL_?";
}

// What SQLite makes of a stored text read as a number: its leading digits, else 0.
std::uint64_t numberOfText(const std::string &text)
{
    // Reading stops at the first character that is not a digit: "12ab" gives 12, and "ab" or an
    // empty text gives 0.
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        n = n * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return n;
}

}  // namespace

// FAR 3's SettingsControl on the plugin's own database: root 0 only (the plugin
// makes no subkeys), numbers and texts; each handle a transaction.
std::intptr_t FarHost::settingsControl(HANDLE handle, far3::FAR_SETTINGS_CONTROL_COMMANDS command,
                                       std::intptr_t param1, void *param2)
{
    // The trace text grows as the call is understood, first by the name and then by the value.
    // answer holds it by reference, so the trace line shows as much as was known when the call
    // returned.
    std::string call = std::string("SettingsControl ") + settingsCommandName(command);
    auto answer = [&](std::intptr_t result) {
        traceLine(call + " -> " + std::to_string(result));
        return result;
    };
    // Handled before the handle lookup, because this is the command that makes the handle and none
    // exists yet.
    if (command == far3::SCTL_CREATE) {
        auto *create = static_cast<far3::FarSettingsCreate *>(param2);
        if (!create || create->StructSize < sizeof *create) {
            fail("SettingsControl SCTL_CREATE without its FarSettingsCreate record");
            return answer(FALSE);
        }
        // A wrong location fails the file but does not stop the call: the plugin still gets its
        // handle.
        if (param1 != far3::PSL_ROAMING && param1 != far3::PSL_LOCAL)
            fail("SettingsControl SCTL_CREATE for no location (" + std::to_string(param1) + ")");
        // The zero GUID would be FAR's own settings; another plugin's is not ours to test.
        if (!sameGuid(create->Guid, pluginGuid_)) {
            fail("SettingsControl SCTL_CREATE for " + guidText(create->Guid) +
                 ", not the plugin's " + guidText(pluginGuid_));
            return answer(FALSE);
        }
        // Handles are numbers from a counter that only goes up, not pointers. A freed number is
        // therefore not given out again, and using it later is caught by the lookup below.
        const std::uintptr_t made = nextSettingsHandle_++;
        // Indexing the map is enough to create the handle's record, which starts with no changes.
        far3SettingsHandles_[made];
        create->Handle = reinterpret_cast<HANDLE>(made);
        return answer(TRUE);
    }
    const auto open = far3SettingsHandles_.find(reinterpret_cast<std::uintptr_t>(handle));
    if (open == far3SettingsHandles_.end()) {
        fail(call + " with a handle SCTL_CREATE did not give, or one already freed");
        return answer(FALSE);
    }
    SettingsHandle &h = open->second;
    // Freeing the handle is what commits it. Its changes were invisible to other handles until
    // now; here each value is stored and each deletion carried out, and a handle that is never
    // freed leaves far3Settings as it was.
    if (command == far3::SCTL_FREE) {
        for (auto &[name, value] : h.changes) {
            if (value)
                far3Settings[name] = *value;
            else
                far3Settings.erase(name);
        }
        // This destroys the record h refers to, along with the texts handed out through it, so it
        // must come after the loop and h must not be used again.
        far3SettingsHandles_.erase(open);
        return answer(TRUE);
    }
    if (command == far3::SCTL_DELETE) {
        const auto *value = static_cast<const far3::FarSettingsValue *>(param2);
        if (!value || value->StructSize < sizeof *value || value->Root != 0 || !value->Value) {
            fail(call + ": the emulator keeps only values of the plugin's own key (root 0)");
            return answer(FALSE);
        }
        const std::string name = utf8Of(*this, "SettingsControl name", value->Value);
        call += " " + name;
        // refuseSettings turns down writes and deletions without failing the file, so a scenario
        // can see how the plugin takes a refusal. Reading goes on working.
        if (refuseSettings) return answer(FALSE);
        // The empty optional marks a deletion. Erasing the entry instead would let SCTL_GET on
        // this handle find the database's old value again. The answer is TRUE even if no such
        // value was stored.
        h.changes[name] = std::nullopt;
        return answer(TRUE);
    }
    if (command != far3::SCTL_SET && command != far3::SCTL_GET) {
        fail(call + ": the emulator answers only SCTL_CREATE, FREE, SET, GET and DELETE");
        return answer(FALSE);
    }
    auto *item = static_cast<far3::FarSettingsItem *>(param2);
    // A record larger than the one known here is accepted; only a smaller one, which could lack
    // fields read below, is refused.
    if (!item || item->StructSize < sizeof *item || !item->Name) {
        fail(call + " without a FarSettingsItem and its name");
        return answer(FALSE);
    }
    if (item->Root != 0) {
        fail(call + ": the emulator keeps only values of the plugin's own key (root 0)");
        return answer(FALSE);
    }
    const std::string name = utf8Of(*this, "SettingsControl name", item->Name);
    call += " " + name;
    if (item->Type != far3::FST_QWORD && item->Type != far3::FST_STRING) {
        fail(call + ": the emulator keeps numbers and texts only");
        return answer(FALSE);
    }
    if (command == far3::SCTL_SET) {
        if (refuseSettings) return answer(FALSE);
        StoredValue value;
        value.isNumber = item->Type == far3::FST_QWORD;
        // Number and String are alternatives in the item's Value, so Type has to decide which one
        // is read.
        if (value.isNumber)
            value.number = item->Value.Number;
        else
            value.text = utf8Of(*this, "SettingsControl text", item->Value.String);
        call += " " + value.describe();
        h.changes[name] = value;
        return answer(TRUE);
    }
    // SCTL_GET: this handle's own changes first, then the database.
    std::optional<StoredValue> found;
    // A change found in the handle settles the matter even when it is a deletion: found is then
    // empty and the database is not asked. With 5 stored and 7 set on this handle, this handle
    // reads 7 and another still reads 5.
    if (const auto changed = h.changes.find(name); changed != h.changes.end())
        found = changed->second;
    else if (const auto kept = far3Settings.find(name); kept != far3Settings.end())
        found = kept->second;
    // A missing value is an ordinary answer, not a failure of the file.
    if (!found) return answer(FALSE);
    // SQLite converts a value to the type asked for.
    if (item->Type == far3::FST_QWORD) {
        // The type asked for wins over the type stored: a stored text "42" is given as the number
        // 42, and below a stored number 42 as the text "42".
        item->Value.Number = found->isNumber ? found->number : numberOfText(found->text);
    } else {
        const std::string text = found->isNumber ? std::to_string(found->number) : found->text;
        // The plugin receives only a pointer, so the text is kept in the handle's record. It is
        // gone after SCTL_FREE, and the plugin must copy it before then.
        h.handedOut.push_back(utf8ToUtf16(text).value_or(u"?"));
        item->Value.String = reinterpret_cast<const FarChar *>(h.handedOut.back().c_str());
    }
    call += " " + found->describe();
    return answer(TRUE);
}
