// The editor facade on FAR 3: ECTL commands on the current editor, in UTF-16 as
// FAR keeps it. FAR 3 reads a line by its number without walking from the cursor
// (about 0.03 µs a line against 0.21 µs for a position and a read), so a walk
// reads lines by number and moves the cursor once, onto the line it found.
#include "far3_host.h"

#include "../../editor/current_editor.h"
#include "../../editor/editor_input.h"
#include "../../editor/host_records.h"

namespace {

template <typename Record>
Record sized()
{
    Record record{};
    record.StructSize = sizeof record;
    return record;
}

BlockType blockTypeOf(std::intptr_t type)
{
    if (type == far3::BTYPE_STREAM) return BlockType::Stream;
    if (type == far3::BTYPE_COLUMN) return BlockType::Column;
    return BlockType::None;
}

EditorLine readLine(int number)
{
    auto request = sized<far3::EditorGetString>();
    request.StringNumber = number;
    if (!far3host::editorControl(far3::ECTL_GETSTRING, &request)) return EditorLine{};
    EditorLine line = lineOf(request);
    // FAR 3 answers a negative number with the cursor line's text; the number
    // the facade gives back stays the request's, as on FAR 1.7x.
    line.number = number;
    return line;
}

}  // namespace

EditorState CurrentEditor::state()
{
    auto info = sized<far3::EditorInfo>();
    far3host::editorControl(far3::ECTL_GETINFO, &info);
    return stateOf(info, blockTypeOf(info.BlockType));
}

EditorLine CurrentEditor::getLine() { return readLine(-1); }

HostString CurrentEditor::fileName()
{
    // The first call asks the size, terminator included; the second fills it.
    const std::intptr_t size =
        far3host::info.EditorControl(far3::CURRENT_EDITOR, far3::ECTL_GETFILENAME, 0, nullptr);
    if (size <= 1) return {};
    HostString name(static_cast<std::size_t>(size), HostChar{});
    far3host::info.EditorControl(far3::CURRENT_EDITOR, far3::ECTL_GETFILENAME, size, name.data());
    name.resize(std::char_traits<HostChar>::length(name.c_str()));
    return name;
}

EditorLine CurrentEditor::lineAt(int number) { return readLine(number); }

namespace {

bool subscription(far3::EDITOR_CONTROL_COMMANDS command, std::intptr_t editorId)
{
    auto request = sized<far3::EditorSubscribeChangeEvent>();
    request.PluginId = far3host::kPluginGuid;
    return far3host::editorControl(command, &request, editorId) != 0;
}

}  // namespace

CurrentEditor::ChangeReports CurrentEditor::watchChanges(int editorId)
{
    return subscription(far3::ECTL_SUBSCRIBECHANGEEVENT, editorId) ? ChangeReports::ByLine
                                                                   : ChangeReports::None;
}

void CurrentEditor::unwatchChanges(int editorId)
{
    subscription(far3::ECTL_UNSUBSCRIBECHANGEEVENT, editorId);
}

int CurrentEditor::writeLine(int number, HostText text, const HostChar *eol)
{
    auto request = sized<far3::EditorSetString>();
    request.StringNumber = number;
    request.StringText = text.data();
    // The mark as read: the last line's "" stays "", where a null mark would
    // give it the editor's default one.
    request.StringEOL = eol;
    request.StringLength = static_cast<int>(text.size());
    return static_cast<int>(far3host::editorControl(far3::ECTL_SETSTRING, &request));
}

void CurrentEditor::setPosition(const EditorPosition &p)
{
    auto request = sized<far3::EditorSetPosition>();
    fillPosition(request, p);
    far3host::editorControl(far3::ECTL_SETPOSITION, &request);
}

// A null parameter: no auto-indent, the line breaks where the cursor is.
void CurrentEditor::breakLine() { far3host::editorControl(far3::ECTL_INSERTSTRING, nullptr); }

void CurrentEditor::deleteLine() { far3host::editorControl(far3::ECTL_DELETESTRING, nullptr); }

void CurrentEditor::redraw() { far3host::editorControl(far3::ECTL_REDRAW, nullptr); }

void CurrentEditor::save() { far3host::editorControl(far3::ECTL_SAVEFILE, nullptr); }

// FAR 3's editor and dialogs are both UTF-16: nothing to convert.
void CurrentEditor::editorToOem(HostString &) {}
void CurrentEditor::oemToEditor(HostString &) {}

EditorLine CurrentEditor::walkTo(int line, const EditorState &) { return readLine(line); }

void CurrentEditor::keepFound(int line, const EditorState &origin) { centreOn(line, origin); }

bool CurrentEditor::walkKeepsCursor() const { return true; }

bool isKeyEvent(const INPUT_RECORD &rec) { return rec.EventType == KEY_EVENT; }

namespace {

bool undoRedo(std::intptr_t editorId, far3::EDITOR_UNDOREDO_COMMANDS command)
{
    auto request = sized<far3::EditorUndoRedo>();
    request.Command = command;
    return far3host::editorControl(far3::ECTL_UNDOREDO, &request, editorId) != 0;
}

}  // namespace

// EUR_BEGIN for the current editor now, EUR_END for the same editor on every way
// out: an unmatched BEGIN would fold the user's next edits into the command's step.
UndoGroup::UndoGroup() : editorId_(static_cast<int>(far3host::currentEditorId()))
{
    if (editorId_ != -1 && !undoRedo(editorId_, far3::EUR_BEGIN)) editorId_ = -1;
}

UndoGroup::~UndoGroup()
{
    if (editorId_ != -1) undoRedo(editorId_, far3::EUR_END);
}
