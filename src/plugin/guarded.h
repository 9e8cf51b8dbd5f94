// The one handler the entry points run their work in.
#pragma once

#include "win32_exception.h"

#include <exception>

// Runs work; a std::exception escaping it is shown in the error box and the
// entry point's fixed result is returned instead.
template <typename Result, typename Work>
Result guarded(Result fallback, Work &&work)
{
    try {
        return work();
    } catch (const std::exception &e) {
        reportException(e);
        return fallback;
    }
}
