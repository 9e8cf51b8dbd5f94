// The one handler the entry points run their work in.
#pragma once

#include <exception>

// Shows e.what() in the host's warning box titled by the language file's error
// title; a failed Windows call's text in the host's characters.
void reportException(const std::exception &e);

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
