// The plugin's PeekConsoleInputW and ReadConsoleInputW, answered by the
// runner: an Esc waits when the scenario says so, else nothing does.
#include "console_input.h"

#include "clock_hook.h"
#include "console_keys.h"

namespace {

bool escapeNow = false;  // a peeked Esc not yet read

void fillEscape(INPUT_RECORD &record)
{
    ZeroMemory(&record, sizeof record);
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = TRUE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = VK_ESCAPE;
    record.Event.KeyEvent.uChar.UnicodeChar = 0x1B;
}

BOOL WINAPI peek(HANDLE, INPUT_RECORD *records, DWORD size, DWORD *read)
{
    if (!read) return FALSE;
    if (!escapeNow && consolekeys::escapeWaiting) escapeNow = consolekeys::escapeWaiting();
    *read = escapeNow && size > 0 ? 1 : 0;
    if (*read) fillEscape(records[0]);
    return TRUE;
}

BOOL WINAPI readInput(HANDLE, INPUT_RECORD *records, DWORD size, DWORD *read)
{
    if (!read) return FALSE;
    *read = escapeNow && size > 0 ? 1 : 0;
    if (*read) fillEscape(records[0]);
    escapeNow = false;
    return TRUE;
}

}  // namespace

void takeOverConsoleInput(HMODULE plugin)
{
    escapeNow = false;
    patchImport(plugin, "kernel32.dll", "PeekConsoleInputW", reinterpret_cast<const void *>(&peek));
    patchImport(plugin, "kernel32.dll", "ReadConsoleInputW",
                reinterpret_cast<const void *>(&readInput));
}
