// The editor's input hook: Scroll Lock tracking, following playback with the
// cursor, and plain F2 to save the script and have the player reload it.
#include "player_services.h"

#include "../editor/current_editor.h"
#include "../editor/editor_input.h"
#include "../plugin/editor_context.h"
#include "../script/dialogue_line.h"

#include <algorithm>
#include <vector>

// The Scroll Lock state as last seen in an input event, for every editor.
bool scrollLockOn = false;

namespace {

constexpr DWORD kModifierKeys =
    RIGHT_ALT_PRESSED | LEFT_ALT_PRESSED | RIGHT_CTRL_PRESSED | LEFT_CTRL_PRESSED | SHIFT_PRESSED;

void trackScrollLock(const INPUT_RECORD &rec, bool keyEvent)
{
    if (keyEvent) {
        const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
        // A keyless event carries no reliable key state.
        if (key.wVirtualKeyCode || key.wVirtualScanCode || key.uChar.AsciiChar)
            scrollLockOn = (key.dwControlKeyState & SCROLLLOCK_ON) != 0;
    } else if (rec.EventType == MOUSE_EVENT) {
        scrollLockOn = (rec.Event.MouseEvent.dwControlKeyState & SCROLLLOCK_ON) != 0;
    }
}

LineSpan timesOf(const EditorLine &line)
{
    const HostText text = line.view();
    if (!isDialogueLine(text)) return {};
    LineSpan times{readStartTime(text), readEndTime(text)};
    return times.timed() ? times : LineSpan{};
}

// FAR 1.7x's idle event: a key event with every field zero. Other keyless
// events may come while a macro plays, before FAR reports its changes.
bool isIdleRecord(const INPUT_RECORD &rec)
{
    const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
    return rec.EventType == KEY_EVENT && !key.bKeyDown && !key.wRepeatCount &&
           !key.wVirtualKeyCode && !key.wVirtualScanCode && !key.uChar.AsciiChar;
}

}  // namespace

int EditorContext::processInput(const INPUT_RECORD *rec, const EditorState &editor)
{
    const bool keyEvent = isKeyEvent(*rec);
    const KEY_EVENT_RECORD &key = rec->Event.KeyEvent;
    trackScrollLock(*rec, keyEvent);

    // The player's state is a cross-process call that may wait for a graph
    // changing state: it is asked only for an event that can start a step.
    if (scrollLockOn && rec->EventType == KEY_EVENT && key.wVirtualKeyCode == 0 && attached() &&
        player::isRunning(*mediaControl))
        followPlayback(editor, isIdleRecord(*rec));

    if (keyEvent && key.bKeyDown && key.wVirtualKeyCode == VK_F2 &&
        (key.dwControlKeyState & kModifierKeys) == 0) {
        currentEditor.save();
        // Without a player the window is null and the command goes nowhere.
        player::sendCommand(playerWindow, playerKind, player::Action::ReloadSubtitles);
        return 1;
    }
    return 0;
}

// A follow step: the line being shown at the player's position, or else the
// first to start after it, as a walk from the top finds them. With the index
// true it reads the one line it lands on, and moves the cursor and redraws
// only when the cursor is not there already; otherwise it walks the file once,
// making the index on the way.
void EditorContext::followPlayback(const EditorState &origin, bool trusted)
{
    const Timestamp t = playerPosition();
    if ((trusted || followIndex.byLine()) && followIndex.usable(origin.totalLines) &&
        followFromIndex(t, origin))
        return;
    followByWalk(t, origin);
}

bool EditorContext::followFromIndex(Timestamp t, const EditorState &origin)
{
    // Lines reported changed are read again, unless that costs a walk's reads.
    const std::vector<int> &unread = followIndex.unread();
    if (static_cast<int>(unread.size()) >= origin.totalLines) return false;
    TimeIndex &times = followIndex.times();
    for (int line : unread) times.set(line, timesOf(currentEditor.lineAt(line)));
    int line = times.covering(t);
    // The position is read again for the next line, as after a walk.
    if (line < 0) line = times.startingAfter(playerPosition());
    const bool justRead = std::find(unread.begin(), unread.end(), line) != unread.end();
    followIndex.markRead();
    if (line >= 0) {
        // A line changed behind a report still to come shows here.
        if (!justRead && timesOf(currentEditor.lineAt(line)) != times[line]) {
            followIndex.drop();
            return false;
        }
        if (line != origin.curLine ||
            origin.topScreenLine != CurrentEditor::centredTop(line, origin)) {
            currentEditor.centreOn(line, origin);
            currentEditor.redrawPending = true;
        }
    }
    if (currentEditor.redrawPending) {
        currentEditor.redraw();
        currentEditor.redrawPending = false;
    }
    return true;
}

void EditorContext::followByWalk(Timestamp t, const EditorState &origin)
{
    if (!followIndex.byLine()) followIndex.reports = currentEditor.watchChanges(origin.editorId);
    followIndex.startBuild(origin.totalLines);
    PositionGuard guard(origin);
    currentEditor.walkAll(origin,
                          [this](const EditorLine &line) { followIndex.append(timesOf(line)); });
    followIndex.done();
    TimeIndex &times = followIndex.times();
    int line = times.covering(t);
    // The walk took time: the position is read again for the next line.
    if (line < 0) line = times.startingAfter(playerPosition());
    if (line >= 0) currentEditor.centreOn(line, origin);
    guard.dontRestore = line >= 0 || currentEditor.walkKeepsCursor();
    currentEditor.redraw();
    currentEditor.redrawPending = false;
    // Nothing would tell when it goes stale.
    if (followIndex.reports == CurrentEditor::ChangeReports::None) followIndex.drop();
}
