// Splitting a dialogue line at the cursor into two dialogue lines, with the
// times copied to both or divided between them. Each line is written once: the
// lower one is composed whole and set in one host call.
#include "commands.h"
#include "frame_rate.h"

#include "../editor/current_editor.h"
#include "../script/phrases.h"
#include "../script/dialogue_compose.h"
#include "../script/line_times.h"

#include <algorithm>

namespace {

// Where the line breaks: at the cursor, or at textStart when the cursor stands
// in the fields.
std::size_t breakPosition(std::size_t textStart, const PositionGuard &guard)
{
    return std::max(static_cast<std::size_t>(guard.saved().curPos), textStart);
}

// Puts the cursor at column at of its line when it stands before it.
void moveCursorTo(std::size_t at, const PositionGuard &guard)
{
    if (static_cast<std::size_t>(guard.saved().curPos) >= at) return;
    EditorPosition position;
    position.curPos = static_cast<int>(at);
    currentEditor.setPosition(position);
}

// What the script says of its event lines' first field, from the lines above
// the cursor line, where its header and the events' format stand. Read only
// for a line without a ninth comma, the one case where the new line cannot
// copy the line's own fields.
ScriptKind scriptKindAbove(HostText line, int lineNumber)
{
    if (phrases::hasTextField(line)) return ScriptKind::Undeclared;
    ScriptKindReader<HostChar> reader;
    currentEditor.forEachLine(0, lineNumber,
                              [&reader](const EditorLine &above) { reader.read(above.view()); });
    return reader.kind();
}

// The text the break leaves on the lower line: nothing when it breaks at or past the end.
HostText lowerPart(HostText text, std::size_t at)
{
    return at < text.size() ? text.substr(at) : HostText();
}

// Breaks the cursor line at column at, then writes lower over the new lower
// line, with the mark the break took from the upper one.
void breakAt(std::size_t at, const HostString &lower, const HostString &mark,
             const PositionGuard &guard)
{
    moveCursorTo(at, guard);
    currentEditor.breakLine();  // the host text goes here; the cursor goes to the lower line
    currentEditor.setLine(kCursorLine, lower, mark.c_str());
}

}  // namespace

void splitLine()
{
    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view())) return;
    const HostString text(line.view());  // reading the script's kind reads other lines
    const HostString mark(line.eolView());

    PositionGuard guard;
    const ScriptKind kind = scriptKindAbove(text, guard.saved().curLine);
    const std::size_t at = breakPosition(phrases::textStart(HostText(text)), guard);
    breakAt(at,
            composeDialogueLine<HostChar>(text, readStartTime(text), readEndTime(text),
                                          lowerPart(text, at), kind),
            mark, guard);
}

void splitLineTimed(PlayerLink &player, const EditorMemory &memory)
{
    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view())) return;
    HostString text(line.view());  // the host's text goes when the line changes
    const HostString mark(line.eolView());
    const Timestamp start = readStartTime(text);
    const Timestamp end = readEndTime(text);
    Timestamp position = player.position();
    // The time of the frame shown, as Set start and Set end take it.
    if (position >= 0 && start >= 0 && end >= 0)
        position = shownFrameTime(knownFrameRate(player, memory), position);

    PositionGuard guard;
    const ScriptKind kind = scriptKindAbove(text, guard.saved().curLine);
    const std::size_t at = breakPosition(phrases::textStart(HostText(text)), guard);
    if (start < 0 || end < 0) {
        // Without both times there is no dividing time: each half keeps what reads.
        breakAt(at, composeDialogueLine<HostChar>(text, start, end, lowerPart(text, at), kind),
                mark, guard);
        return;
    }
    const Timestamp divide = start <= position && position < end ? position : (start + end) / 2;
    const HostString lower =
        composeDialogueLine<HostChar>(text, divide, end, lowerPart(text, at), kind);
    // The upper line gets its new end and loses its lower part in one write;
    // the break then stands at its end and adds an empty line for the lower one.
    overwriteTime(text, 1, divide);  // both times read
    text.resize(std::min(at, text.size()));
    currentEditor.setLine(line, text);  // the line as read, with its own mark
    breakAt(text.size(), lower, mark, guard);
}
