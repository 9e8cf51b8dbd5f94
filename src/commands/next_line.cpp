// Set end and go to next line, Set end and start the next: the player's
// position as the cursor line's end, then the cursor down to the next
// dialogue line (comments and other lines passed over), so that a timer
// times line after line without a key between. The chained form gives the
// next line the same time as its start.
#include "commands.h"
#include "frame_rate.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"

namespace {

// The next dialogue line below the cursor's, or one with no text when there
// is none. Read by number: the next line is near, which is cheap on every host.
EditorLine nextDialogueLine(const EditorState &origin)
{
    for (int n = origin.curLine + 1; n < origin.totalLines; ++n) {
        EditorLine line = currentEditor.lineAt(n);
        if (!line.text) break;
        if (isDialogueLine(line.view())) {
            line.number = n;
            return line;
        }
    }
    return {};
}

// The cursor onto line, in the screen column it had; the view scrolls only
// when the line is below the window, and then as far as a Down would.
void moveDownTo(int line, const EditorState &origin)
{
    EditorPosition position;
    position.curLine = line;
    position.curTabPos = origin.curTabPos;
    position.leftPos = origin.leftPos;
    const int rows = origin.windowSizeY > 0 ? origin.windowSizeY : 1;
    position.topScreenLine =
        line < origin.topScreenLine + rows ? origin.topScreenLine : line - rows + 1;
    currentEditor.setPosition(position);
}

bool setEndThenNext(const EditorMemory &memory, PlayerLink &player, bool chain)
{
    const EditorState origin = currentEditor.state();
    if (!isDialogueLine(currentEditor.getLine().view())) return true;
    const std::optional<Timestamp> position = player.requirePosition();
    if (!position) return true;
    // The shown frame's own time, as Set end writes it.
    const Timestamp now = shownFrameTime(knownFrameRate(player, memory), *position);
    writeEndTime(now);
    const EditorLine next = nextDialogueLine(origin);
    if (!next.text) return true;  // the last line: it keeps the cursor
    if (chain) {
        const HostString started = withTimes(next.view(), now, kNoTime);
        if (!started.empty()) currentEditor.setLine(next, started);
    }
    moveDownTo(next.number, origin);
    return true;
}

}  // namespace

bool setEndAndGoToNext(const EditorMemory &memory, PlayerLink &player)
{
    return setEndThenNext(memory, player, false);
}

bool setEndAndStartNext(const EditorMemory &memory, PlayerLink &player)
{
    return setEndThenNext(memory, player, true);
}
