// File names around a script: where its keyframe list is looked for first,
// and a typed name taken from the script's folder. Either separator counts,
// as on Windows; in any character type (script_text.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names a keyframe list is looked for under at first, in the order tried,
// ';' between them, '*' standing for the video's (or the script's) name without
// its extension: the list this plugin makes, the one scene-change scripts
// write, then the encoders' first-pass logs. The settings may name others.
inline constexpr std::string_view kDefaultListNames =
    "*.keyframes.txt;*_keyframes.txt;*.log;*.stats;*.pass1.log";
// Beside the script, under the script's name.
inline constexpr std::string_view kScriptListSuffix = ".keyframes.txt";

// name with its extension replaced by suffix ("D:\ep01.mkv", ".log" gives
// "D:\ep01.log"); empty for an empty name.
template <typename Char>
std::basic_string<Char> withSuffix(std::basic_string_view<Char> name, std::string_view suffix);

// The file's own name, after its folder ("D:\\v\\ep01.mkv" gives "ep01.mkv").
template <typename Char>
std::basic_string_view<Char> fileNameOf(std::basic_string_view<Char> path);

// Every name a list for this video and script is looked for under, in order:
// each of names (as kDefaultListNames writes them; blanks around a name
// dropped) beside the video, when there is one, then beside the script, then
// the script's own list name; each once. Empty names are left out.
template <typename Char>
std::vector<std::basic_string<Char>> keyframeListCandidates(std::basic_string_view<Char> names,
                                                            std::basic_string_view<Char> video,
                                                            std::basic_string_view<Char> script);

// The script's name with its extension replaced by ".keyframes.txt"
// ("D:\ep01.ass" gives "D:\ep01.keyframes.txt"); empty for an empty name.
template <typename Char>
std::basic_string<Char> keyframeListFor(std::basic_string_view<Char> script);

// typed as it is when it is absolute ("D:\x", "\\server\x", "/x") or there is
// no script name; else joined to the script's folder.
template <typename Char>
std::basic_string<Char> besideScript(std::basic_string_view<Char> typed,
                                     std::basic_string_view<Char> script);
