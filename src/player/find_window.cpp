// Finds the player's main window: the first top-level window of the process
// whose class is the player's.
#include "find_window.h"

#include "../plugin/win32_exception.h"

#include <cstring>

namespace {

// The class name with its terminator; a longer name cut to this length matches.
constexpr char kPlayerClass[] = "MediaPlayerClassicW";
constexpr int kClassBuffer = sizeof kPlayerClass;  // 20

BOOL CALLBACK visitWindow(HWND window, LPARAM param)
{
    WindowSearch &search = *reinterpret_cast<WindowSearch *>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId) return TRUE;

    char className[kClassBuffer] = {};
    RealGetWindowClassA(window, className, kClassBuffer);
    className[kClassBuffer - 1] = 0;
    if (std::memcmp(className, kPlayerClass, kClassBuffer) != 0) return TRUE;

    search.window = window;
    // EnumWindows then returns 0; a clear error code tells that apart from a failure.
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

}  // namespace

bool findWindow(WindowSearch &search)
{
    if (EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search))) return false;
    const DWORD code = GetLastError();
    if (code != ERROR_SUCCESS) throw Win32Exception("findWindow:25: Error enumerating windows", code);
    return true;
}
