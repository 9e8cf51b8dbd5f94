// The editor's input hook: Scroll Lock tracking, following playback with the
// cursor, and plain F2 to save the script and have the player reload it.
#include "player_services.h"

#include "../editor/current_editor.h"
#include "../editor/editor_input.h"
#include "../editor/line_predicates.h"
#include "../plugin/editor_context.h"
#include "../script/dialogue_line.h"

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

}  // namespace

int EditorContext::processInput(const INPUT_RECORD *rec)
{
    const bool keyEvent = isKeyEvent(*rec);
    const KEY_EVENT_RECORD &key = rec->Event.KeyEvent;
    trackScrollLock(*rec, keyEvent);

    // While attached the player's state is asked on every event, whatever its kind.
    if (attached() && player::isRunning(*mediaControl) && scrollLockOn &&
        rec->EventType == KEY_EVENT && key.wVirtualKeyCode == 0)
        followPlayback();

    if (keyEvent && key.bKeyDown && key.wVirtualKeyCode == VK_F2 &&
        (key.dwControlKeyState & kModifierKeys) == 0) {
        currentEditor.save();
        // Without a player the window is null and the command goes nowhere.
        player::sendCommand(playerWindow, playerKind, player::Action::ReloadSubtitles);
        return 1;
    }
    return 0;
}

void EditorContext::followPlayback()
{
    const Timestamp t = playerPosition();
    if (!currentEditor.findLine(0, -1, coversTime{t})) {
        // The search took time; the position is read again for the next line.
        const Timestamp next = playerPosition();
        currentEditor.findLine(0, -1, startsAfter{next});
    }
    if (currentEditor.redrawPending) {
        currentEditor.redraw();
        currentEditor.redrawPending = false;
    }
}
