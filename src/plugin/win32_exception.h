// A failed Windows call, with its error code; what() appends the system's text.
#pragma once

#include "../platform/host_text.h"
#include "../platform/platform.h"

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

    // The same in the host's characters, as the error box shows it. FAR 3's
    // asks Windows for the system's text in UTF-16, where what()'s is in the
    // ANSI code page; FAR 1.7x's is what() byte for byte.
    HostString hostWhat() const;

    DWORD errorCode;
};

// Shows e.what() in the host's warning box titled by the language file's error title.
void reportException(const std::exception &e);
