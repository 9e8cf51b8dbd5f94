// Error texts for failed Windows calls.
#include "win32_exception.h"

#include "system_text.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
char whatBuffer[4096];
constexpr std::size_t kLast = sizeof whatBuffer - 1;

// The plugin's own fallback where the system has no text for the code.
std::string codeText(DWORD code) { return "Error code " + std::to_string(static_cast<int>(code)); }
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
    const std::size_t room = sizeof whatBuffer - (n + 2);
    if (systemErrorText(errorCode, whatBuffer + n + 2, room) == 0)
        std::snprintf(whatBuffer + n + 2, room, "%s", codeText(errorCode).c_str());
    whatBuffer[kLast] = 0;
    return whatBuffer;
}

HostString Win32Exception::hostWhat() const
{
    HostString text = ascii<HostChar>(std::runtime_error::what());  // the plugin's own ASCII
    text += ascii<HostChar>(": ");
    const HostString system = hostSystemErrorText(errorCode);
    text += system.empty() ? ascii<HostChar>(codeText(errorCode)) : system;
    return text;
}
