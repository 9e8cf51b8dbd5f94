// Error texts for failed Windows calls, and the one place errors are shown.
#include "win32_exception.h"

#include "../ui/ui.h"

#include <cstdio>
#include <cstring>
#include <string>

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
    // No inserts are given: a text with %1 in it stays as it is, rather than
    // being filled from arguments that are not there.
    if (FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       errorCode, 0, whatBuffer + n + 2, room, nullptr) == 0) {
        std::snprintf(whatBuffer + n + 2, room, "Error code %d", static_cast<int>(errorCode));
    }
    whatBuffer[kLast] = 0;
    return whatBuffer;
}

HostString Win32Exception::hostWhat() const
{
#if defined(CUEWRIGHT_HOST_FAR3)
    HostString text = hostText(std::runtime_error::what());  // the plugin's own ASCII
    text += hostText(": ");
    HostChar system[2048];
    // No inserts are given: a text with %1 in it stays as it is.
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       errorCode, 0, system, sizeof system / sizeof *system, nullptr);
    if (n > 0 && n < sizeof system / sizeof *system)
        text.append(system, n);
    else
        text += hostText("Error code " + std::to_string(static_cast<int>(errorCode)));
    return text;
#else
    return hostText(what());
#endif
}

void reportException(const std::exception &e)
{
    // A failed Windows call's text in the host's characters; anything else is ASCII.
    const auto *win32 = dynamic_cast<const Win32Exception *>(&e);
    const HostString text = win32 ? win32->hostWhat() : hostText(e.what());
    ui::showMessage(ui::MessageKind::Warning, nullptr, {msg(MErrorTitle), text});
}
