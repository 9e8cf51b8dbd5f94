// Reading a file the user named, by its name in the host's own text: FAR 1.7x
// names files in the OEM code page its file calls are set to, FAR 3 in UTF-16.
// Defined once per host generation (src/platform/<host>/host_file.cpp).
#pragma once

#include "../platform/host_text.h"

#include <optional>
#include <string>
#include <string_view>

// The file's bytes; nothing when it cannot be opened or read, or holds more
// than limit bytes.
std::optional<std::string> readHostFile(const HostString &path, std::size_t limit);

// True when a file (not a folder) of that name exists.
bool hostFileExists(const HostString &path);

// Writes bytes as the whole file, through a file beside it that takes its
// place only once complete: a failed write leaves no half list. False when the
// folder cannot be written.
bool writeHostFile(const HostString &path, std::string_view bytes);
