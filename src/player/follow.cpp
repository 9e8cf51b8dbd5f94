// The editor's input hook: Scroll Lock tracking, following playback with the
// cursor, and plain F2 to save the script and have the player reload it.
#include "play_clock.h"
#include "player_commands.h"

#include "../editor/current_editor.h"
#include "../editor/editor_input.h"
#include "../script/dialogue_line.h"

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

// The line shown at t (start <= t < end); on the way it keeps the start of
// every line, kNoTime for a line that is not a timed dialogue line, by line
// number.
struct CoveringLine {
    Timestamp t;
    std::vector<Timestamp> &starts;

    bool operator()(const EditorLine &line) const
    {
        const HostText text = line.view();
        Timestamp start = kNoTime, end = kNoTime;
        if (isDialogueLine(text)) {
            start = readStartTime(text);
            end = readEndTime(text);
        }
        const bool timed = start != kNoTime && end != kNoTime;
        starts.push_back(timed ? start : kNoTime);
        return timed && start <= t && t < end;
    }
};

}  // namespace

bool scrollLockOn() { return scrollLock; }

int processInput(const PlayerLink &player, std::vector<Timestamp> &followStarts,
                 const INPUT_RECORD &rec)
{
    const bool keyEvent = isKeyEvent(rec);
    const KEY_EVENT_RECORD &key = rec.Event.KeyEvent;
    trackScrollLock(rec, keyEvent);
    player::endStretchOnKey(rec);

    // The player's state is a cross-process call that may wait for a graph
    // changing state: it is asked only for an event that can start a step.
    if (scrollLock && rec.EventType == KEY_EVENT && key.wVirtualKeyCode == 0 && player.isRunning())
        followPlayback(player, followStarts);

    if (keyEvent && key.bKeyDown && key.wVirtualKeyCode == VK_F2 &&
        (key.dwControlKeyState & kModifierKeys) == 0) {
        currentEditor.save();
        player.send(player::Action::ReloadSubtitles);
        return 1;
    }
    return 0;
}

void followPlayback(const PlayerLink &player, std::vector<Timestamp> &starts)
{
    const Timestamp t = player.position();
    starts.clear();  // keeps its storage: no allocation per step once grown
    auto fallback = [&] {
        // The walk took time; the position is read again for the next line,
        // found among the start times the walk kept.
        const Timestamp next = player.position();
        for (std::size_t i = 0; i < starts.size(); ++i)
            if (starts[i] != kNoTime && next < starts[i]) return static_cast<int>(i);
        return -1;
    };
    currentEditor.findLineOr(0, -1, CoveringLine{t, starts}, fallback);
    currentEditor.redraw();
}
