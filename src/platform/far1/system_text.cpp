// Windows' texts in the ANSI code page, the FAR 1.7x DLL's own characters.
#include "../system_text.h"

// The text comes back whole or not at all: a count of 0, or one that reaches the buffer's 2048,
// gives an empty string.
HostString hostSystemErrorText(DWORD code)
{
    char text[2048];
    const std::size_t n = systemErrorText(code, text, sizeof text);
    return n > 0 && n < sizeof text ? HostString(text, n) : HostString();
}

namespace {

HostString narrowOf(std::wstring_view text, UINT codePage)
{
    // A zero length makes the API call fail, so empty text returns early.
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // The first call only measures, in bytes, which may exceed the count of UTF-16 units; the
    // explicit length keeps a terminator out of it.
    const int size =
        WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    HostString out(static_cast<std::size_t>(size), '\0');
    const int written =
        WideCharToMultiByte(codePage, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

}  // namespace

HostString hostTextOfUtf16(std::wstring_view text) { return narrowOf(text, CP_ACP); }

HostString hostFileNameOfUtf16(std::wstring_view name) { return narrowOf(name, CP_OEMCP); }

// Uses the OEM page, as hostFileNameOfUtf16 does, so names convert back through the same table.
std::wstring utf16OfHostFileName(HostText name)
{
    if (name.empty()) return {};
    const int length = static_cast<int>(name.size());
    const int size = MultiByteToWideChar(CP_OEMCP, 0, name.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    const int written = MultiByteToWideChar(CP_OEMCP, 0, name.data(), length, out.data(), size);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

HostString windowTitle(HWND window)
{
    char title[kWindowTitleLength + 1] = {};
    SendMessageA(window, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title));
    // WM_GETTEXT is answered by the window's own procedure, so the end is forced.
    title[kWindowTitleLength] = 0;
    return title;
}
