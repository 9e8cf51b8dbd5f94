// Splitting a dialogue line at the cursor into two dialogue lines, with the
// times copied to both or divided between them.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../script/script_text.h"

namespace {

// Breaks the cursor line at the cursor, or at textStart when the cursor stands
// in the fields, and makes the lower part a dialogue line of its own; a cursor
// inside a surrogate pair breaks before the pair. The cursor ends on the lower line.
void breakIntoDialogueLine(HostText line, std::size_t textStart, const PositionGuard &guard)
{
    const int start = static_cast<int>(textStart);
    const int cursor = guard.saved.curPos;
    const int at = cursor < start ? start : static_cast<int>(characterBoundary(line, static_cast<std::size_t>(cursor)));
    if (at != cursor) {
        EditorPosition breakAt;
        breakAt.curPos = at;
        currentEditor.setPosition(breakAt);
    }
    currentEditor.breakLine();
    phrases::insertText(hostText(defaultDialogueLine));
}

// The lower line's times (each only when it reads) and the upper line's style.
void fillLowerLine(Timestamp start, Timestamp end, const HostString &style)
{
    writeStartTime(start);
    writeEndTime(end);
    replaceField(2, style);
}

}  // namespace

void EditorContext::splitLine()
{
    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view())) return;
    const Timestamp start = readStartTime(line.view());
    const Timestamp end = readEndTime(line.view());
    const HostString style = readStyle(line.view());
    const std::size_t textStart = phrases::textStart(line.view());
    const HostString text(line.view());

    PositionGuard guard;  // also puts the user's overtype mode back
    breakIntoDialogueLine(text, textStart, guard);
    fillLowerLine(start, end, style);
}

void EditorContext::splitLineTimed()
{
    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view())) return;
    const HostString text(line.view());  // the end is rewritten before the text start is used
    const Timestamp start = readStartTime(text);
    const Timestamp end = readEndTime(text);
    const Timestamp position = playerPosition();
    const HostString style = readStyle(text);

    PositionGuard guard;
    if (start < 0 || end < 0) {
        // Without both times there is no dividing time: each half keeps what reads.
        breakIntoDialogueLine(text, phrases::textStart(text), guard);
        fillLowerLine(start, end, style);
        return;
    }
    const Timestamp divide = start <= position && position < end ? position : (start + end) / 2;
    writeEndTime(divide);
    breakIntoDialogueLine(text, phrases::textStart(text), guard);
    fillLowerLine(divide, end, style);
}
