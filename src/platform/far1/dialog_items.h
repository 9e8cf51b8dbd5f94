// Reading and filling the text field of a host dialog item.
#pragma once

#include "../far.h"

#include <cstring>
#include <string_view>

// The item's text up to its first NUL, bounded by the field: the host need not
// leave a terminator where a reader would expect one.
inline std::string_view itemText(const FarDialogItem &item)
{
    const void *nul = std::memchr(item.Data, 0, sizeof item.Data);
    const std::size_t length = nul ? static_cast<const char *>(nul) - item.Data : sizeof item.Data;
    return {item.Data, length};
}

// Copies text into the item's field, cut so that its terminator fits.
inline void setItemText(FarDialogItem &item, std::string_view text)
{
    const std::size_t n = text.size() < sizeof item.Data - 1 ? text.size() : sizeof item.Data - 1;
    if (n) std::memcpy(item.Data, text.data(), n);
    item.Data[n] = 0;
}
