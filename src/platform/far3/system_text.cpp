// Windows' texts in UTF-16, FAR 3's characters: a title or an error text
// outside the ANSI code page shows as Windows has it.
#include "../system_text.h"

HostString hostSystemErrorText(DWORD code)
{
    HostChar text[2048];
    constexpr DWORD room = sizeof text / sizeof *text;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, text, room, nullptr);
    return n > 0 && n < room ? HostString(text, n) : HostString();
}

HostString hostTextOfUtf16(std::wstring_view text)
{
    // The units as they are: wchar_t is FAR 3's UTF-16 on Windows, and holds it here too.
    HostString out;
    for (wchar_t unit : text) out += static_cast<HostChar>(unit);
    return out;
}

HostString hostFileNameOfUtf16(std::wstring_view name) { return hostTextOfUtf16(name); }

std::wstring utf16OfHostFileName(HostText name)
{
    std::wstring out;
    for (HostChar unit : name) out += static_cast<wchar_t>(unit);
    return out;
}

HostString windowTitle(HWND window)
{
    HostChar title[kWindowTitleLength + 1] = {};
    SendMessageW(window, WM_GETTEXT, kWindowTitleLength + 1, reinterpret_cast<LPARAM>(title));
    title[kWindowTitleLength] = 0;
    return title;
}
