// A failed Windows call, with its error code; what() appends the system's text.
#pragma once

#include "host_text.h"
#include "platform.h"

#include <stdexcept>
#include <string>

class Win32Exception : public std::runtime_error {
public:
    Win32Exception(const std::string &message, DWORD code)
        : std::runtime_error(message), errorCode(code)
    {
    }

    // The message, ": " and the system's text for the code (or "Error code N").
    // The text lives in one buffer shared by all instances until the next call.
    const char *what() const noexcept override;

    // The same in the host's characters, as the error box shows it: the
    // system's text as the DLL's generation asks for it (UTF-16 on FAR 3,
    // where what()'s is in the ANSI code page).
    HostString hostWhat() const;

    DWORD errorCode;
};
