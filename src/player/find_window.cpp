// Finds the player's main window: the first top-level window of the process
// whose class is one of the players'.
#include "find_window.h"

#include "../platform/win32_exception.h"

namespace {

BOOL CALLBACK visitWindow(HWND window, LPARAM param)
{
    WindowSearch &search = *reinterpret_cast<WindowSearch *>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId) return TRUE;

    char className[player::kClassBuffer] = {};
    RealGetWindowClassA(window, className, player::kClassBuffer);
    className[player::kClassBuffer - 1] = 0;
    const std::optional<player::Kind> kind = player::kindOfWindowClass(className);
    if (!kind) return TRUE;

    search.window = window;
    search.kind = *kind;
    // EnumWindows then returns 0; a clear error code tells that apart from a failure.
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

}  // namespace

bool findWindow(WindowSearch &search)
{
    if (EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search))) return false;
    const DWORD code = GetLastError();
    if (code != ERROR_SUCCESS)
        throw Win32Exception("findWindow:25: Error enumerating windows", code);
    return true;
}
