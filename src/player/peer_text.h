// Text that comes from a player over its pipe, as the host shows it, and a pipe
// name the user typed, as the path it stands for.
#pragma once

#include "../platform/host_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace player {

// UTF-16 (in wchar_t) from UTF-8; each byte that does not read becomes U+FFFD.
std::wstring wideFromUtf8(std::string_view utf8);

// "D:\\x", "D:/x", "\\\\server\\x", "\\x", "/x": a path that needs no folder before it.
bool isAbsolutePath(std::wstring_view path);

// "scheme://...": a stream a player reads (a URL), not a file a list can lie beside.
bool namesAStream(std::wstring_view path);

// The file mpv's path property names: as it is when absolute ("D:\\v.mkv",
// "\\\\server\\v.mkv", "/v.mkv"), else joined to mpv's working directory, with
// the separator that directory uses. Nothing for a stream that is no file (a
// URL such as "https://...") or an empty path.
std::optional<std::wstring> mpvFileOf(std::wstring_view path, std::wstring_view workingDirectory);

// The full path of the pipe a typed name stands for: "NAME" or "\\.\pipe\NAME",
// blanks around it dropped. Nothing when it is not a name under \\.\pipe\ (as
// pipePathOfName says).
std::optional<std::wstring> pipePathOf(HostText typed);
// The full path of the pipe NAME, as it stands (a listed name is held to what a
// typed one is); nothing when it is no plain name under \\.\pipe\: empty, too
// long, or holding "..", a slash, a backslash or anything outside printable ASCII.
std::optional<std::wstring> pipePathOfName(std::wstring_view name);

}  // namespace player
