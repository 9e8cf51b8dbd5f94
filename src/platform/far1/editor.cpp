// The editor facade on FAR 1.7x: ECTL commands on the current editor. Reading
// a numbered line makes FAR walk its line list, so a walk moves the cursor
// onto each line and reads the cursor line instead.
#include "host_info.h"

#include "../../editor/current_editor.h"
#include "../../editor/editor_input.h"
#include "../../editor/host_records.h"

#include <string>

namespace {

void convert(int command, std::string &text)
{
    EditorConvertText conversion{text.data(), static_cast<int>(text.size())};
    editorControl(command, &conversion);
}

BlockType blockTypeOf(int type)
{
    if (type == 1) return BlockType::Stream;
    if (type == 2) return BlockType::Column;
    return BlockType::None;
}

}  // namespace

EditorState CurrentEditor::state()
{
    EditorInfo info{};
    editorControl(ECTL_GETINFO, &info);
    return stateOf(info, blockTypeOf(info.BlockType));
}

HostString CurrentEditor::fileName()
{
    EditorInfo info{};
    if (!editorControl(ECTL_GETINFO, &info) || !info.FileName) return {};
    return info.FileName;
}

EditorLine CurrentEditor::getLine()
{
    EditorGetString request{};
    request.StringNumber = -1;
    editorControl(ECTL_GETSTRING, &request);
    return lineOf(request);
}

EditorLine CurrentEditor::lineAt(int number)
{
    EditorGetString request{};
    request.StringNumber = number;
    if (!editorControl(ECTL_GETSTRING, &request)) return EditorLine{};
    return lineOf(request);
}

// FAR 1.7x reports every change as EEREDRAW_CHANGE, unasked, for no line in particular.
CurrentEditor::ChangeReports CurrentEditor::watchChanges(int) { return ChangeReports::WholeText; }
void CurrentEditor::unwatchChanges(int) {}

int CurrentEditor::writeLine(int number, HostText text, const HostChar *eol)
{
    EditorSetString request{};
    request.StringNumber = number;
    request.StringText = text.data();
    request.StringEOL = eol;
    request.StringLength = static_cast<int>(text.size());
    return editorControl(ECTL_SETSTRING, &request);
}

void CurrentEditor::setPosition(const EditorPosition &position)
{
    EditorSetPosition request{};
    fillPosition(request, position);
    editorControl(ECTL_SETPOSITION, &request);
}

void CurrentEditor::breakLine() { editorControl(ECTL_INSERTSTRING, nullptr); }

void CurrentEditor::deleteLine() { editorControl(ECTL_DELETESTRING, nullptr); }

void CurrentEditor::redraw() { editorControl(ECTL_REDRAW, nullptr); }

void CurrentEditor::save() { editorControl(ECTL_SAVEFILE, nullptr); }

void CurrentEditor::editorToOem(HostString &text) { convert(ECTL_EDITORTOOEM, text); }

void CurrentEditor::oemToEditor(HostString &text) { convert(ECTL_OEMTOEDITOR, text); }

EditorLine CurrentEditor::walkTo(int line, const EditorState &origin)
{
    centreOn(line, origin);
    return getLine();
}

void CurrentEditor::keepFound(int, const EditorState &) {}  // walkTo left the cursor there

bool CurrentEditor::walkKeepsCursor() const { return false; }

// FAR 1.7x keeps one undo record per change and has no way to group them.
UndoGroup::UndoGroup() { (void)editorId_; }
UndoGroup::~UndoGroup() = default;

bool isKeyEvent(const INPUT_RECORD &rec)
{
    return rec.EventType == KEY_EVENT || rec.EventType == KEY_EVENT_FAR;
}
