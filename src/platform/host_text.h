// The host's character type, one per DLL: the FAR 1.7x interface is ANSI, so
// its DLL works in char. A host's text is a counted range of it, never
// terminated unless a host service says so.
#pragma once

#include <string>
#include <string_view>

using HostChar = char;
using HostText = std::basic_string_view<HostChar>;
using HostString = std::basic_string<HostChar>;
