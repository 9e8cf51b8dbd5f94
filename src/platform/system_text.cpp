// The system's error texts in the ANSI code page, the same for every DLL.
#include "system_text.h"

std::size_t systemErrorText(DWORD code, char *buffer, std::size_t room)
{
    if (room == 0) return 0;
    buffer[0] = 0;
    const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, buffer, static_cast<DWORD>(room), nullptr);
    return n;
}
