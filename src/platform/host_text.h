// The host's character type, one per DLL: the FAR 1.7x interface is ANSI, so
// its DLL works in char; FAR 3's is UTF-16, so its DLLs work in FAR 3's own
// character type and never convert the user's text. A host's text is a
// counted range of it, never terminated unless a host service says so. The
// plugin's own ASCII text becomes host text by ascii<HostChar> (script_text.h).
#pragma once

#include "../script/script_text.h"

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
