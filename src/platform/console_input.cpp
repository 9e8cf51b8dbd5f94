// Esc from the console's input buffer, read only as far as it holds events:
// a look never waits for a key.
#include "console_input.h"

#include "platform.h"

namespace {

constexpr DWORD kEventsAtOnce = 32;

}  // namespace

bool escapePressed()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!input || input == INVALID_HANDLE_VALUE) return false;
    bool escape = false;
    for (;;) {
        INPUT_RECORD events[kEventsAtOnce];
        DWORD waiting = 0;
        if (!PeekConsoleInputW(input, events, kEventsAtOnce, &waiting) || waiting == 0)
            return escape;
        DWORD read = 0;
        if (!ReadConsoleInputW(input, events, waiting, &read)) return escape;
        for (DWORD i = 0; i < read; ++i)
            if (events[i].EventType == KEY_EVENT && events[i].Event.KeyEvent.bKeyDown &&
                events[i].Event.KeyEvent.wVirtualKeyCode == VK_ESCAPE)
                escape = true;
    }
}
