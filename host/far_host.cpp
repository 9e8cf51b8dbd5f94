// The emulated FAR: the service table, the editors, the language file and the
// editor service. Menus, dialogs and boxes live in far_host_ui.cpp and
// far_host_dialog.cpp.
#include "far_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// The host that the static services reach through current(), as the plugin calls them without a
// host pointer.
FarHost *live = nullptr;

}  // namespace

// The table is indexed by the command's value, so its order must follow the ECTL_ constants with
// ECTL_QUIT last. A new command needs its name in the same place and the bound moved along.
const char *editorCommandName(int command)
{
    static const char *const names[] = {
        "ECTL_GETSTRING",  "ECTL_SETSTRING",    "ECTL_INSERTSTRING", "ECTL_DELETESTRING",
        "ECTL_DELETECHAR", "ECTL_INSERTTEXT",   "ECTL_GETINFO",      "ECTL_SETPOSITION",
        "ECTL_SELECT",     "ECTL_REDRAW",       "ECTL_EDITORTOOEM",  "ECTL_OEMTOEDITOR",
        "ECTL_TABTOREAL",  "ECTL_REALTOTAB",    "ECTL_EXPANDTABS",   "ECTL_SETTITLE",
        "ECTL_READINPUT",  "ECTL_PROCESSINPUT", "ECTL_ADDCOLOR",     "ECTL_GETCOLOR",
        "ECTL_SAVEFILE",   "ECTL_QUIT"};
    return command >= 0 && command <= ECTL_QUIT ? names[command] : "ECTL_?";
}

namespace {

const char *commandName(int command) { return editorCommandName(command); }

// What an editor command was asked and answered, for the trace.
std::string describe(int command, const void *param, int result)
{
    // Called after the command has run, so for ECTL_GETSTRING and ECTL_GETINFO the fields read
    // here are the editor's answers, while for the setting commands they are what the plugin
    // asked.
    std::ostringstream out;
    out << "EditorControl " << commandName(command);
    if (!param) {
        out << " -> " << result;
        return out.str();
    }
    switch (command) {
    case ECTL_GETSTRING: {
        auto *r = static_cast<const EditorGetString *>(param);
        out << ' ' << r->StringNumber;
        // The text and selection are read only after a success. The text goes by its length, not
        // by a terminator.
        if (result)
            out << ' ' << quoteText({r->StringText, static_cast<std::size_t>(r->StringLength)})
                << " sel " << r->SelStart << ' ' << r->SelEnd;
        break;
    }
    case ECTL_SETSTRING: {
        auto *r = static_cast<const EditorSetString *>(param);
        out << ' ' << r->StringNumber;
        if (r->StringText && r->StringLength >= 0)
            out << ' ' << quoteText({r->StringText, static_cast<std::size_t>(r->StringLength)});
        break;
    }
    case ECTL_INSERTTEXT: out << ' ' << quoteText(static_cast<const char *>(param)); break;
    case ECTL_GETINFO: {
        auto *r = static_cast<const EditorInfo *>(param);
        out << " line " << r->CurLine << " pos " << r->CurPos << " of " << r->TotalLines;
        break;
    }
    case ECTL_SETPOSITION: {
        auto *r = static_cast<const EditorSetPosition *>(param);
        out << " line " << r->CurLine << " pos " << r->CurPos << " tab " << r->CurTabPos << " top "
            << r->TopScreenLine << " left " << r->LeftPos << " overtype " << r->Overtype;
        break;
    }
    case ECTL_EDITORTOOEM:
    case ECTL_OEMTOEDITOR:
        out << " length " << static_cast<const EditorConvertText *>(param)->TextLength;
        break;
    default: break;
    }
    out << " -> " << result;
    return out.str();
}

// Strips spaces and tabs only. A line of nothing else gives an empty string.
std::string trimmed(const std::string &line)
{
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t");
    return line.substr(first, last - first + 1);
}

// A message line without its opening quote, its closing quote dropped.
std::string unescapeMessage(std::string_view body)
{
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // A doubled quote stands for one: say ""yes"" becomes say "yes". A single quote inside the
        // text is kept as it is.
        if (c == '"' && i + 1 < body.size() && body[i + 1] == '"') {
            out += '"';
            ++i;
        } else if (c == '\\' && i + 1 < body.size()) {
            switch (body[i + 1]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 't': out += '\t'; break;
            // The continue goes to the for loop and skips the extra ++i below, so the character
            // after the backslash is read again in its own right. C:\dir therefore stays C:\dir.
            default: out += c; continue;  // not an escape: the backslash stays
            }
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Tells where an item's text lives: in the plugin's own buffer behind Ptr, or in the Data array.
// The flag counts only on the two edit types.
bool isVarEdit(const FarDialogItem &item)
{
    return (item.Type == DI_EDIT || item.Type == DI_FIXEDIT) && (item.Flags & DIF_VAREDIT);
}

// The most bytes of text the item can hold, its terminator not counted. A PtrLength of 128 gives
// 127; a null pointer or a length of 0 or less gives 0.
std::size_t itemCapacity(const FarDialogItem &item)
{
    if (!isVarEdit(item)) return sizeof item.Data - 1;
    return item.Ptr.PtrData && item.Ptr.PtrLength > 0
               ? static_cast<std::size_t>(item.Ptr.PtrLength) - 1
               : 0;
}

// Compares place by place, so the lengths must be equal. A 9 takes a digit or blank, # also takes
// a minus, and any other mask character must appear as itself. With the mask 99:99, "1 :30"
// passes, but "1:30" fails, being 4 characters against 5.
bool maskAllows(std::u16string_view mask, std::u16string_view text)
{
    if (text.size() != mask.size()) return false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char16_t m = mask[i], c = text[i];
        const bool digit = c >= u'0' && c <= u'9';
        // A blank also stands where Del or Backspace emptied a place.
        if (m == u'9' ? !(digit || c == u' ') : m == u'#' ? !(digit || c == u' ' || c == u'-')
                                                        : c != m)
            return false;
    }
    return true;
}

// The capacity bounds the search for the terminator, so a text that fills its buffer is still read
// correctly. With capacity 0 the pointer, which may be null, is not touched.
std::string itemText(const FarDialogItem &item)
{
    const char *text = isVarEdit(item) ? item.Ptr.PtrData : item.Data;
    const std::size_t capacity = itemCapacity(item);
    return capacity ? std::string(text, strnlen(text, capacity)) : std::string();
}

std::string quoteText(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            // The cast matters where char is signed: bytes of 0x80 and above would be negative and
            // count as control characters. With it, UTF-8 text passes through unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                // Room for the backslash, the x, two digits and the terminator: the byte 0x1B
                // becomes \x1B.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Remembers the host that was live before, so hosts can nest. They must end in the reverse order
// of their making, as the destructor puts previous_ back. The result of loading the language is
// not looked at; without messages, each GetMsg records a failure.
FarHost::FarHost() : previous_(live)
{
    live = this;
    loadLanguage(defaultLanguageFile());
}

FarHost::~FarHost() { live = previous_; }

FarHost &FarHost::current()
{
    // With no host there is nowhere to record a failure, so the process ends with a message
    // instead.
    if (!live) {
        std::fputs("cuewright-host: a host service was called with no host running\n", stderr);
        std::abort();
    }
    return *live;
}

// The plugin calls back through the services set here, which find the host by current(). RootKey
// points into this host's rootKey string, so that string must not be changed or destroyed while
// the plugin uses the pointer.
PluginStartupInfo FarHost::startupInfo(const std::string &moduleName)
{
    PluginStartupInfo info{};
    info.StructSize = sizeof info;
    // A name too long for ModuleName is cut, and modulePath_ gets the same cut name, so both
    // agree. The zeroed struct supplies the terminator.
    const std::size_t n = std::min(moduleName.size(), sizeof info.ModuleName - 1);
    std::memcpy(info.ModuleName, moduleName.data(), n);
    modulePath_.assign(moduleName, 0, n);
    info.ModuleNumber = moduleNumber;
    info.RootKey = rootKey.c_str();
    info.Menu = menuService;
    info.Dialog = dialogService;
    info.Message = messageService;
    info.GetMsg = getMsgService;
    info.EditorControl = editorControlService;
    info.InputBox = inputBoxService;
    info.DialogEx = dialogExService;
    info.SendDlgMessage = sendDlgMessageService;
    info.DefDlgProc = defDlgProcService;
    return info;
}

std::string FarHost::defaultLanguageFile()
{
#ifdef _WIN32
    // Beside the runner, where the package puts it.
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A return value of MAX_PATH means the path did not fit. The directory is then left empty, and
    // the bare file name is looked up in the current directory.
    std::string here(path, n < MAX_PATH ? n : 0);
    const auto cut = here.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : here.substr(0, cut + 1)) +
           "CuewrightEng.lng";
#else
    // The source tree's English file, found from where this file was compiled.
    std::string here = __FILE__;
    const auto slash = here.find_last_of("/\\");
    const std::string hostDir = slash == std::string::npos ? "." : here.substr(0, slash);
    return hostDir + "/../res/CuewrightEng.lng";
#endif
}

// A message's number is its place among the quoted lines, counted from 0; blank lines and lines
// starting otherwise take no number. On failure the earlier messages stay in use, as the new ones
// are gathered apart and moved in at the end.
bool FarHost::loadLanguage(const std::string &path, std::string *error)
{
    auto failWith = [&](const std::string &what) {
        if (error) *error = path + ": " + what;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return failWith("cannot be read");
    std::vector<std::string> loaded;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary mode, so the carriage return of a CRLF line end is still
        // there.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // FAR 3's files begin with a UTF-8 byte-order mark, which names their encoding.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (line.size() > 1000)
            return failWith("line " + std::to_string(number) + " is longer than 1000 characters");
        const std::string text = trimmed(line);
        if (number == 1) {
            if (text.rfind(".Language=", 0) != 0)
                return failWith("the first line is not .Language=...");
            continue;
        }
        if (text.empty() || text[0] != '"') continue;
        std::string_view body(text);
        body.remove_prefix(1);
        // For "Save" the body is now Save. The closing quote may be missing, and an empty pair of
        // quotes still adds an empty message, which keeps the numbers after it right.
        if (!body.empty() && body.back() == '"') body.remove_suffix(1);
        loaded.push_back(unescapeMessage(body));
    }
    messages_ = std::move(loaded);
    // Emptied together with the messages, so that no entry from the previous language file is left
    // in it.
    messages16_.clear();
    return true;
}

// A negative id asks for a new one, the highest in use plus 1: with editors 1 and 4 open it is 5.
// Opening an id already in use starts it afresh with a new model and drops its FAR 3 view. The
// editor becomes the current one either way.
EditorModel &FarHost::openEditor(int id)
{
    if (id < 0) id = editors_.empty() ? 1 : editors_.rbegin()->first + 1;
    auto [it, inserted] = editors_.try_emplace(id, id);
    if (!inserted) it->second = EditorModel(id);
    far3Editors_.erase(id);
    switchTo(id);
    return it->second;
}

// Keeps activation_ in order of use with each id once, the current editor last. From 1, 2, 3,
// switching to 1 gives 2, 3, 1, and closing 1 then makes 3 current. Unknown ids are ignored,
// because currentEditor relies on each id in the list having an editor.
void FarHost::switchTo(int id)
{
    if (!editors_.count(id)) return;
    std::erase(activation_, id);
    activation_.push_back(id);
}

EditorModel *FarHost::currentEditor()
{
    if (activation_.empty()) return nullptr;
    return &editors_.at(activation_.back());
}

// The id must leave activation_ as well, or currentEditor would look up an editor that is gone and
// throw.
void FarHost::closeEditor(int id)
{
    std::erase(activation_, id);
    far3Editors_.erase(id);
    editors_.erase(id);
}

void FarHost::draw(EditorModel &editor)
{
    // The flag is cleared before the callback, since a redraw handler may edit the text again;
    // that change then counts for the next draw instead of being wiped out here.
    const bool changed = editor.textChanged;
    editor.textChanged = false;
    if (far1Redraw) far1Redraw(changed ? EEREDRAW_CHANGE : EEREDRAW_ALL);
}

// Changes a line and then tells the editor's FAR 3 view, if it has one. line must exist for
// Replace and Remove, as its old content is read first.
void FarHost::changeBehind(EditorModel &editor, Behind kind, int line, std::string text)
{
    const bool last = line + 1 >= static_cast<int>(editor.lines.size());
    std::vector<EditorModelLine> old;
    // Copied before the edit overwrites or removes it. An insertion has no old line, so the list
    // stays empty.
    if (kind != Behind::Insert) old.push_back(editor.lines[static_cast<std::size_t>(line)]);
    switch (kind) {
    case Behind::Replace: editor.replaceLine(line, std::move(text)); break;
    case Behind::Insert: editor.insertLine(line, std::move(text)); break;
    case Behind::Remove: editor.removeLine(line); break;
    }
    const auto view = far3Editors_.find(editor.id);
    if (view == far3Editors_.end()) return;
    const far3::EDITOR_CHANGETYPE type = kind == Behind::Insert            ? far3::ECTYPE_ADDED
                                         : kind == Behind::Remove && !last ? far3::ECTYPE_DELETED
                                                                           : far3::ECTYPE_CHANGED;
    view->second->changedBehind(type, line, std::move(old));
}

void FarHost::replacedBehind(EditorModel &editor, int before)
{
    const auto view = far3Editors_.find(editor.id);
    if (view != far3Editors_.end()) view->second->replaced(before);
}

// Records the failure and returns, so callers must still give the plugin some answer. failureLine
// keeps the line of the first failure only, even when later ones follow.
void FarHost::fail(const std::string &text, int line)
{
    if (failures.empty()) failureLine = line;
    failures.push_back(text);
    traceLine("failure: " + text);
}

// Clears what the plugin was seen to do. The failures, the editors and the loaded messages stay.
void FarHost::clearRecords()
{
    menus.clear();
    dialogs.clear();
    inputs.clear();
    messageBoxes.clear();
    editorCalls.clear();
}

void FarHost::traceLine(const std::string &text)
{
    if (trace) trace(text);
}

// A wrong number is recorded as a failure. GetMsg ignores the answer and still returns the
// message.
bool FarHost::checkModule(const char *service, int number)
{
    if (number == moduleNumber) return true;
    fail(std::string(service) + " called with plugin number " + std::to_string(number) +
         ", not the ModuleNumber " + std::to_string(moduleNumber));
    return false;
}

// The pointer leads into messages_, so it holds until loadLanguage next succeeds.
const char *FarHost::getMsg(int id)
{
    if (id < 0 || id >= static_cast<int>(messages_.size())) {
        fail("GetMsg " + std::to_string(id) + ": the language file has " +
             std::to_string(messages_.size()) + " messages");
        return "";
    }
    return messages_[id].c_str();
}

// Runs a command on the current editor. With no editor it answers 0 without a failure, whereas a
// command that is not emulated is a failure. Neither is counted in editorCalls.
int FarHost::editorControl(int command, void *param)
{
    EditorModel *editor = currentEditor();
    if (!editor) {
        traceLine(std::string("EditorControl ") + commandName(command) + " with no editor -> 0");
        return 0;
    }
    if (!EditorModel::emulates(command)) {
        fail(std::string("EditorControl ") + commandName(command) + " (" + std::to_string(command) +
             ") is not emulated");
        return 0;
    }
    if (command == ECTL_REDRAW) ++redraws;
    ++editorCalls[command];
    const int result = editor->control(command, param);
    // Traced before the drawing, so commands that a redraw handler sends appear below the
    // ECTL_REDRAW that caused them. The test for trace saves building the text when nobody
    // listens.
    if (trace) trace(describe(command, param, result));
    // FAR draws at once, and tells every plugin, the caller too, re-entrantly.
    if (command == ECTL_REDRAW) draw(*editor);
    return result;
}

const char *WINAPI FarHost::getMsgService(int number, int id)
{
    FarHost &host = current();
    host.checkModule("GetMsg", number);
    return host.getMsg(id);
}

int WINAPI FarHost::editorControlService(int command, void *param)
{
    return current().editorControl(command, param);
}
