// Joining a dialogue line with the next one: the next line's text becomes a
// new phrase of the current line, and its end the current line's end.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"

void EditorContext::joinNextLine()
{
    PositionGuard guard;
    const EditorLine first = currentEditor.getLine();
    if (!isDialogueLine(first.view())) return;
    // On the last line the host would leave the cursor where it is, and the
    // line would be joined with itself.
    if (guard.saved.curLine + 1 >= guard.saved.totalLines) return;
    HostString joined(first.view());  // the host's text goes when the cursor moves
    // A line cut short before its end field would have the end written over
    // the joined text's own commas instead.
    const bool hasEndField = findComma(2, first.view()) < first.view().size();

    EditorPosition next;
    next.curLine = guard.saved.curLine + 1;
    currentEditor.setPosition(next);
    const EditorLine second = currentEditor.getLine();
    if (!isDialogueLine(second.view())) return;
    const Timestamp end = readEndTime(second.view());
    if (!phrases::hasTextField(second.view())) return;
    joined += phrases::hostBreak;
    joined += second.view().substr(phrases::textStart(second.view()));

    currentEditor.deleteLine();
    guard.restore();
    currentEditor.getLine().setText(joined);  // a fresh snapshot: the first line's own mark
    if (hasEndField) writeEndTime(end);
}
