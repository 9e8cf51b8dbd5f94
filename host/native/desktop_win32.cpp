// The Win32 user-interface calls of the simulated desktop: window enumeration,
// a window's process and class, window messages, error codes and texts.
#include "desktop.h"

#include "../unicode_text.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

sim::Desktop &here() { return sim::desktop(); }

const sim::Window *liveWindow(HWND handle)
{
    const sim::Window *w = here().window(handle);
    if (!w) here().lastError = sim::kErrorInvalidWindowHandle;
    return w;
}

// Copies text cut to size - 1 characters and a terminator; returns the count.
UINT copyCut(std::string_view text, char *buffer, std::size_t size)
{
    if (!buffer || size == 0) return 0;
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<UINT>(n);
}

void recordCommand(const sim::Window &w, WPARAM command, const char *how)
{
    if (!w.player) return;
    here().note(*w.player, std::string(how) + " WM_COMMAND " + std::to_string(command));
    w.player->commands.push_back(static_cast<int>(command));
}

struct SystemText {
    DWORD code;
    std::string_view text;
};

constexpr SystemText systemTexts[] = {
    {0, "The operation completed successfully.\r\n"},
    {5, "Access is denied.\r\n"},
    {6, "The handle is invalid.\r\n"},
    {8, "Not enough memory resources are available to process this command.\r\n"},
    {87, "The parameter is incorrect.\r\n"},
    {1400, "Invalid window handle.\r\n"},
};

// The system's text for code in UTF-8: the scenario's words, else the table's.
std::optional<std::string> systemText(DWORD code)
{
    if (auto said = here().systemTexts.find(code); said != here().systemTexts.end())
        return said->second;
    for (const SystemText &s : systemTexts)
        if (s.code == code) return std::string(s.text);
    return std::nullopt;
}

// FormatMessage's checks and copy, in either character type. Nothing usable is
// written when the text and its terminator do not fit.
template <typename Char>
DWORD formatMessage(DWORD flags, DWORD messageId, Char *buffer, DWORD size,
                    std::basic_string<Char> (*convert)(const std::string &))
{
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer) {
        here().lastError = sim::kErrorInvalidParameter;
        return 0;
    }
    const std::optional<std::string> text = systemText(messageId);
    if (!text) {
        here().lastError = sim::kErrorMessageNotFound;
        return 0;
    }
    const std::basic_string<Char> converted = convert(*text);
    if (converted.size() + 1 > size) {
        here().lastError = sim::kErrorInsufficientBuffer;
        return 0;
    }
    std::copy(converted.begin(), converted.end(), buffer);
    buffer[converted.size()] = 0;
    return static_cast<DWORD>(converted.size());
}

// The ANSI code page's form: the emulator has no table from Unicode to
// Windows-1251, so what is outside ASCII comes out as '?', as it does from
// Windows for a character its code page lacks.
std::string toAnsi(const std::string &utf8)
{
    std::string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = decodeUtf8(utf8, pos);
        if (!c) {
            out += '?';
            ++pos;
        } else {
            out += *c < 0x80 ? static_cast<char>(*c) : '?';
        }
    }
    return out;
}

std::u16string toUtf16(const std::string &utf8) { return utf8ToUtf16(utf8).value_or(u"?"); }

}  // namespace

BOOL WINAPI EnumWindows(WNDENUMPROC callback, LPARAM param)
{
    if (auto fault = std::exchange(here().enumWindowsFault, std::nullopt)) {
        here().lastError = *fault;
        return FALSE;
    }
    if (!callback) {
        here().lastError = sim::kErrorInvalidParameter;
        return FALSE;
    }
    // A snapshot: windows that go away during the walk are passed over.
    for (HWND handle : here().windowOrder()) {
        if (!here().window(handle)) continue;
        if (!callback(handle, param)) return FALSE;
    }
    return TRUE;
}

DWORD WINAPI GetWindowThreadProcessId(HWND window, DWORD *processId)
{
    const sim::Window *w = liveWindow(window);
    if (!w) return 0;
    if (processId) *processId = w->processId;
    return w->threadId;
}

UINT WINAPI RealGetWindowClassA(HWND window, char *className, UINT size)
{
    const sim::Window *w = liveWindow(window);
    if (!w) return 0;
    if (!className || size == 0) {
        here().lastError = sim::kErrorInsufficientBuffer;
        return 0;
    }
    return copyCut(w->className, className, size);
}

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const sim::Window *w = liveWindow(window);
    if (!w) return 0;
    switch (message) {
    case WM_GETTEXT:
        if (w->player) here().note(*w->player, "WM_GETTEXT " + std::to_string(wParam));
        // The players' windows are Unicode ones: asked through the ANSI call, the
        // title comes in the ANSI code page, as from the stand-in under Wine.
        return copyCut(toAnsi(w->title), reinterpret_cast<char *>(lParam), wParam);
    case WM_COMMAND: recordCommand(*w, wParam, "SendMessage"); return 0;
    default: return 0;
    }
}

LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const sim::Window *w = liveWindow(window);
    if (!w || message != WM_GETTEXT) return SendMessageA(window, message, wParam, lParam);
    if (w->player) here().note(*w->player, "WM_GETTEXT " + std::to_string(wParam));
    // The title is the scenario's UTF-8, given as UTF-16 and cut to fit.
    auto *buffer = reinterpret_cast<char16_t *>(lParam);
    if (!buffer || wParam == 0) return 0;
    const std::u16string title = utf8ToUtf16(w->title).value_or(u"?");
    const std::size_t n = std::min<std::size_t>(title.size(), wParam - 1);
    std::copy_n(title.data(), n, buffer);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    const sim::Window *w = liveWindow(window);
    if (!w) return FALSE;
    if (message == WM_COMMAND) recordCommand(*w, wParam, "PostMessage");
    return TRUE;
}

void WINAPI SetLastError(DWORD code) { here().lastError = code; }

DWORD WINAPI GetLastError() { return here().lastError; }

DWORD WINAPI FormatMessageA(DWORD flags, const void * /*source*/, DWORD messageId,
                            DWORD /*languageId*/, char *buffer, DWORD size, va_list * /*arguments*/)
{
    return formatMessage(flags, messageId, buffer, size, toAnsi);
}

DWORD WINAPI FormatMessageW(DWORD flags, const void * /*source*/, DWORD messageId,
                            DWORD /*languageId*/, char16_t *buffer, DWORD size,
                            va_list * /*arguments*/)
{
    return formatMessage(flags, messageId, buffer, size, toUtf16);
}
