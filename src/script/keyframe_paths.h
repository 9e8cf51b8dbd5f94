// File names around a script: where its keyframe list is looked for first,
// and a typed name taken from the script's folder. Either separator counts,
// as on Windows; in any character type (script_text.h).
#pragma once

#include <string>
#include <vector>
#include <string_view>

// The script's name with its extension replaced by ".keyframes.txt"
// ("D:\ep01.ass" gives "D:\ep01.keyframes.txt"); empty for an empty name.
template <typename Char>
std::basic_string<Char> keyframeListFor(std::basic_string_view<Char> script);

// The names of a list such as "*.keyframes.txt;keyframes.txt", each beside the
// script, '*' standing for the script's name without its extension; blanks
// around a name are dropped, and empty names skipped. Nothing without a script name.
template <typename Char>
std::vector<std::basic_string<Char>> keyframeListsFor(std::basic_string_view<Char> names,
                                                      std::basic_string_view<Char> script);

// typed as it is when it is absolute ("D:\x", "\\server\x", "/x") or there is
// no script name; else joined to the script's folder.
template <typename Char>
std::basic_string<Char> besideScript(std::basic_string_view<Char> typed,
                                     std::basic_string_view<Char> script);
