// Joining a dialogue line with the next one: the next line's text becomes a
// new phrase of the current line, and its end the current line's end. The
// joined line is composed whole and written once.
#include "commands.h"

#include "../editor/current_editor.h"
#include "../script/phrases.h"

void joinNextLine()
{
    PositionGuard guard;
    const EditorLine first = currentEditor.getLine();
    if (!isDialogueLine(first.view())) return;
    // On the last line the host would leave the cursor where it is, and the
    // line would be joined with itself.
    if (guard.saved().curLine + 1 >= guard.saved().totalLines) return;
    const HostString text(first.view());  // the host's text goes when the cursor moves
    const HostString mark(first.eolView());
    HostString joined(text);
    // A line cut short before its end field would have the end written over
    // the joined text's own commas instead.
    const bool hasEndField = findComma(2, first.view()) < first.view().size();

    EditorPosition next;
    next.curLine = guard.saved().curLine + 1;
    currentEditor.setPosition(next);
    const EditorLine second = currentEditor.getLine();
    if (!isDialogueLine(second.view())) return;
    const Timestamp end = readEndTime(second.view());
    if (!phrases::hasTextField(second.view())) return;
    joined += phrases::breakText<HostChar>();
    joined += second.view().substr(phrases::textStart(second.view()));
    if (hasEndField && end >= 0) {
        // The end field lies in the first line's part of the joined text.
        const std::size_t open = findComma(1, joined) + 1;
        joined.replace(open, joined.find(',', open) - open, HostText(LineTimeText<HostChar>(end)));
    }

    currentEditor.deleteLine();
    guard.restore();
    // The cursor line again, with the first line's own mark, compared with the
    // line as it was read: nothing else changed it.
    currentEditor.setLine(kCursorLine, joined, mark.c_str(), text, mark);
    guard.keep();  // a write leaves the cursor where the restore put it
}
