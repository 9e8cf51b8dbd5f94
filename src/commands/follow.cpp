// The editor's input hook: Scroll Lock tracking, following playback with the
// cursor, and plain F2 to save the script and have the player reload it.
#include "player_commands.h"

#include "../player/play_clock.h"
#include "../editor/current_editor.h"
#include "../editor/editor_input.h"
#include "../script/dialogue_line.h"

#include <algorithm>
#include <vector>

namespace {

// The Scroll Lock state as last seen in an input event, for every editor.
bool scrollLock = false;

constexpr DWORD kModifierKeys =
    RIGHT_ALT_PRESSED | LEFT_ALT_PRESSED | RIGHT_CTRL_PRESSED | LEFT_CTRL_PRESSED | SHIFT_PRESSED;

void trackScrollLock(const INPUT_RECORD &rec, bool keyEvent)
{
    if (keyEvent) {
        const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
        // A keyless event carries no reliable key state.
        if (key.wVirtualKeyCode || key.wVirtualScanCode || key.uChar.AsciiChar)
            scrollLock = (key.dwControlKeyState & SCROLLLOCK_ON) != 0;
    } else if (rec.EventType == MOUSE_EVENT) {
        scrollLock = (rec.Event.MouseEvent.dwControlKeyState & SCROLLLOCK_ON) != 0;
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

// With the index true: reads the line the index names, and moves the cursor
// and redraws only when the cursor is not there already. False, having
// dropped the index, when the host's text proves it stale.
bool followFromIndex(PlayerLink &player, FollowIndex &index, Timestamp t,
                     const EditorState &origin)
{
    // Lines reported changed are read again, unless that costs a walk's reads.
    const std::vector<int> &unread = index.unread();
    if (static_cast<int>(unread.size()) >= origin.totalLines) return false;
    TimeIndex &times = index.times();
    for (int line : unread) times.set(line, timesOf(currentEditor.lineAt(line)));
    int line = times.covering(t);
    // The position is read again for the next line, as after a walk.
    if (line < 0) line = times.startingAfter(player.position());
    const bool justRead = std::find(unread.begin(), unread.end(), line) != unread.end();
    index.markRead();
    if (line < 0) return true;
    const bool moves =
        line != origin.curLine || origin.topScreenLine != CurrentEditor::centredTop(line, origin);
    // FAR 1.7x reads a numbered line by walking its list from the cursor, as
    // a move does: the cursor goes first and the line is read where it stands.
    const bool moveFirst = moves && !currentEditor.walkKeepsCursor();
    if (moveFirst) currentEditor.centreOn(line, origin);
    // A line changed behind a report still to come shows here.
    if (!justRead) {
        const EditorLine read = moveFirst || line == origin.curLine ? currentEditor.getLine()
                                                                    : currentEditor.lineAt(line);
        if (timesOf(read) != times[line]) {
            index.drop();
            return false;
        }
    }
    if (moves) {
        if (!moveFirst) currentEditor.centreOn(line, origin);
        currentEditor.redraw();
    }
    return true;
}

// One walk over the file, making the index on the way; the step then lands
// where the walk from the top would, and redraws.
void followByWalk(PlayerLink &player, FollowIndex &index, Timestamp t,
                  const EditorState &origin)
{
    if (!index.byLine()) index.reports = currentEditor.watchChanges(origin.editorId);
    index.startBuild(origin.totalLines);
    PositionGuard guard(origin);
    currentEditor.walkAll(origin,
                          [&index](const EditorLine &line) { index.append(timesOf(line)); });
    index.done();
    TimeIndex &times = index.times();
    int line = times.covering(t);
    // The walk took time: the position is read again for the next line.
    if (line < 0) line = times.startingAfter(player.position());
    if (line >= 0) currentEditor.centreOn(line, origin);
    if (line >= 0 || currentEditor.walkKeepsCursor()) guard.keep();
    currentEditor.redraw();
    // Nothing would tell when it goes stale.
    if (index.reports == CurrentEditor::ChangeReports::None) index.drop();
}

}  // namespace

bool scrollLockOn() { return scrollLock; }

int processInput(PlayerLink &player, FollowIndex &index, const INPUT_RECORD &rec,
                 const EditorState &editor)
{
    const bool keyEvent = isKeyEvent(rec);
    const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
    trackScrollLock(rec, keyEvent);
    player::endStretchOnKey(rec);

    // The player's state is a cross-process call that may wait for a graph
    // changing state: it is asked only for an event that can start a step.
    if (scrollLock && rec.EventType == KEY_EVENT && key.wVirtualKeyCode == 0 && player.isRunning())
        followPlayback(player, index, editor, isIdleRecord(rec));

    if (keyEvent && key.bKeyDown && key.wVirtualKeyCode == VK_F2 &&
        (key.dwControlKeyState & kModifierKeys) == 0) {
        // A key the plugin takes is a command: it says a link lost before it.
        player.startCommand();
        currentEditor.save();
        player.send(player::Action::ReloadSubtitles);
        sayLinkBreak(player);
        return 1;
    }
    return 0;
}

void followPlayback(PlayerLink &player, FollowIndex &index, const EditorState &editor,
                    bool trusted)
{
    const Timestamp t = player.position();
    if ((trusted || index.byLine()) && index.usable(editor.totalLines) &&
        followFromIndex(player, index, t, editor))
        return;
    followByWalk(player, index, t, editor);
}
