// The simulated desktop's console input: an Esc is waiting when the scenario's
// hook says so, else nothing.
#include "../console_keys.h"

#include "platform/platform.h"

namespace {

// Any handle will do: the simulated desktop has one console.
HANDLE consoleInput() { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0xC0)); }

bool escapeNow = false;  // a peeked Esc not yet read

void fillEscape(INPUT_RECORD &record)
{
    record = INPUT_RECORD{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = VK_ESCAPE;
    record.Event.KeyEvent.uChar.UnicodeChar = 0x1B;
}

}  // namespace

HANDLE WINAPI GetStdHandle(DWORD which)
{
    return which == STD_INPUT_HANDLE ? consoleInput() : INVALID_HANDLE_VALUE;
}

BOOL WINAPI PeekConsoleInputW(HANDLE input, INPUT_RECORD *records, DWORD size, DWORD *read)
{
    if (input != consoleInput() || !read) return FALSE;
    if (!escapeNow && consolekeys::escapeWaiting) escapeNow = consolekeys::escapeWaiting();
    *read = escapeNow && size > 0 ? 1 : 0;
    if (*read) fillEscape(records[0]);
    return TRUE;
}

BOOL WINAPI ReadConsoleInputW(HANDLE input, INPUT_RECORD *records, DWORD size, DWORD *read)
{
    if (input != consoleInput() || !read) return FALSE;
    *read = escapeNow && size > 0 ? 1 : 0;
    if (*read) fillEscape(records[0]);
    escapeNow = false;
    return TRUE;
}
