// Reading a file the user named, by its name in the host's own text: FAR 1.7x
// names files in the OEM code page its file calls are set to, FAR 3 in UTF-16.
// Defined once per host generation (src/platform/<host>/host_file.cpp).
#pragma once

#include "../platform/host_text.h"

#include <optional>
#include <string>

// The file's bytes; nothing when it cannot be opened or read, or holds more
// than limit bytes.
std::optional<std::string> readHostFile(const HostString &path, std::size_t limit);

// Whether a file of that name can be opened for reading.
bool hostFileExists(const HostString &path);
