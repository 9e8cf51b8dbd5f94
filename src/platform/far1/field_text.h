// Reading and filling the fixed text fields of FAR's records (menu items,
// dialog items): one bounded copy for all of them.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The field's text up to its first NUL, bounded by the field: the host need
// not leave a terminator where a reader would expect one.
template <std::size_t N>
std::string_view fieldText(const char (&field)[N])
{
    const void *nul = std::memchr(field, 0, N);
    return {field, nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - field) : N};
}

// Copies text into the field, cut so that its terminator always fits.
template <std::size_t N>
void setFieldText(char (&field)[N], std::string_view text)
{
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n != 0) std::memcpy(field, text.data(), n);  // an empty view may carry a null pointer
    field[n] = 0;
}
