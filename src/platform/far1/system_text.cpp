// Windows' texts in the ANSI code page, the FAR 1.7x DLL's own characters.
#include "../system_text.h"

HostString hostSystemErrorText(DWORD code)
{
    char text[2048];
    const std::size_t n = systemErrorText(code, text, sizeof text);
    return n > 0 && n < sizeof text ? HostString(text, n) : HostString();
}

HostString windowTitle(HWND window)
{
    char title[kWindowTitleLength + 1] = {};
    SendMessageA(window, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title));
    title[kWindowTitleLength] = 0;
    return title;
}
