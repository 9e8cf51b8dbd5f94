// The host's character type, one per DLL: the FAR 1.7x interface is ANSI, so
// its DLL works in char; FAR 3's is UTF-16, so its DLLs work in FAR 3's own
// character type and never convert the user's text. A host's text is a
// counted range of it, never terminated unless a host service says so.
#pragma once

#include <string>
#include <string_view>

#if defined(CUEWRIGHT_HOST_FAR3)
#  include "far3_char.h"
using HostChar = far3::FarChar;
#else
using HostChar = char;
#endif
using HostText = std::basic_string_view<HostChar>;
using HostString = std::basic_string<HostChar>;

// ASCII text of the plugin's own (a literal, a number) as host text: every
// character type holds ASCII alike.
// Outside ASCII each byte stands for the character of its value.
inline HostString hostText(std::string_view ascii)
{
    HostString text(ascii.size(), HostChar{});
    for (std::size_t i = 0; i < ascii.size(); ++i)
        text[i] = static_cast<HostChar>(static_cast<unsigned char>(ascii[i]));
    return text;
}
