// Error texts for failed Windows calls, and the one place errors are shown.
#include "win32_exception.h"

#include "../ui/ui.h"

#include <cstdio>
#include <cstring>

namespace {
char whatBuffer[4096];
constexpr DWORD kLast = sizeof whatBuffer - 1;
}  // namespace

const char *Win32Exception::what() const noexcept
{
    const char *message = std::runtime_error::what();
    // A message too long for ": " to fit behind it is cut, rather than
    // writing past the buffer.
    std::size_t n = strnlen(message, kLast);
    if (n > kLast - 2) n = kLast - 2;
    std::memcpy(whatBuffer, message, n);
    whatBuffer[n] = ':';
    whatBuffer[n + 1] = ' ';
    whatBuffer[n + 2] = 0;
    whatBuffer[kLast] = 0;
    const DWORD room = static_cast<DWORD>(sizeof whatBuffer - (n + 2));
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, errorCode, 0, whatBuffer + n + 2, room,
                       nullptr) == 0) {
        std::snprintf(whatBuffer + n + 2, room, "Error code %d", static_cast<int>(errorCode));
    }
    whatBuffer[kLast] = 0;
    return whatBuffer;
}

void reportException(const std::exception &e)
{
    // The text is ASCII, or the system's message in its own code page.
    const HostString text = hostText(e.what());
    ui::showMessage(ui::MessageKind::Warning, nullptr, {msg(MErrorTitle), text});
}
