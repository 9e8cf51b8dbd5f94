// File names beside the script.
#include "keyframe_paths.h"

#include "script_text.h"

#include <algorithm>

namespace {

// Builds file names by text work alone, so nothing here asks whether a file exists. The other
// functions rest on one split: the folder part ends after the last separator or drive colon, and
// an extension is a dot later than the name's first character. The candidate list expands each
// name pattern beside the video, then beside the script, adds the script's own list name, and last
// drops repeats, so the order of those steps is the order of trying.
template <typename Char>
bool isSeparator(Char c)
{
    return c == static_cast<Char>('\\') || c == static_cast<Char>('/');
}

// Where the file's own name begins: after the last separator or drive colon.
template <typename Char>
std::size_t nameStart(TextView<Char> path)
{
    // i stays one past the character tested, so it is already the offset wanted, and the unsigned
    // count stops at 0 without wrapping: "D:\ep01.mkv" gives 3.
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1]) || path[i - 1] == static_cast<Char>(':')) return i;
    return 0;
}

}  // namespace

template <typename Char>
TextView<Char> fileNameOf(TextView<Char> path)
{
    // The result is a view into path, so it is valid only as long as path's characters are; a path
    // ending in a separator gives an empty name.
    return path.substr(nameStart(path));
}

template <typename Char>
Text<Char> withSuffix(TextView<Char> name, std::string_view suffix)
{
    if (name.empty()) return {};
    // For "D:\v.1\ep01" the name starts at 7 and the last dot is at 4, so the suffix is appended
    // and the folder stays whole.
    const std::size_t start = nameStart(name);
    std::size_t dot = name.rfind(static_cast<Char>('.'));
    // A dot that begins the name (".ass") or stands in a folder is no extension.
    if (dot == TextView<Char>::npos || dot <= start) dot = name.size();
    return Text<Char>(name.substr(0, dot)).append(ascii<Char>(suffix));
}

template <typename Char>
Text<Char> keyframeListFor(TextView<Char> script)
{
    return withSuffix(script, kScriptListSuffix);
}

// Each of names beside path, '*' standing for path's name without its extension.
template <typename Char>
void addBeside(std::vector<Text<Char>> &paths, TextView<Char> names, TextView<Char> path)
{
    if (path.empty()) return;
    const std::size_t start = nameStart(path);
    std::size_t dot = path.rfind(static_cast<Char>('.'));
    if (dot == TextView<Char>::npos || dot <= start) dot = path.size();
    const TextView<Char> stem = path.substr(start, dot - start);
    const TextView<Char> folder = path.substr(0, start);
    while (!names.empty()) {
        std::size_t end = names.find(static_cast<Char>(';'));
        if (end == TextView<Char>::npos) end = names.size();
        TextView<Char> one = names.substr(0, end);
        // The last name has no ';' after it, and removing end + 1 characters there would run past
        // the view.
        names.remove_prefix(end == names.size() ? end : end + 1);
        while (!one.empty() && one.front() == static_cast<Char>(' ')) one.remove_prefix(1);
        while (!one.empty() && one.back() == static_cast<Char>(' ')) one.remove_suffix(1);
        if (one.empty()) continue;
        Text<Char> name(folder);
        // "*_keyframes.txt" beside "D:\v\ep01.mkv" becomes "D:\v\ep01_keyframes.txt"; each '*' in
        // a name is replaced.
        for (const Char c : one) c == static_cast<Char>('*') ? name.append(stem) : name.append(1, c);
        paths.push_back(std::move(name));
    }
}

template <typename Char>
std::vector<Text<Char>> keyframeListCandidates(TextView<Char> names, TextView<Char> video,
                                               TextView<Char> script)
{
    std::vector<Text<Char>> paths;
    addBeside(paths, names, video);
    addBeside(paths, names, script);
    if (!script.empty()) paths.push_back(withSuffix(script, kScriptListSuffix));
    // A name met again (the video beside the script, under the same name) is tried once.
    std::vector<Text<Char>> once;
    // Keeps the first of equal names, and so the order; the comparison is exact, so names
    // differing in case both stay.
    for (Text<Char> &path : paths)
        if (std::find(once.begin(), once.end(), path) == once.end()) once.push_back(std::move(path));
    return once;
}

template <typename Char>
Text<Char> besideScript(TextView<Char> typed, TextView<Char> script)
{
    // A drive letter without a separator, as in "D:x", counts as absolute too.
    const bool absolute = (!typed.empty() && isSeparator(typed[0])) ||
                          (typed.size() >= 2 && typed[1] == static_cast<Char>(':'));
    const std::size_t folder = nameStart(script);
    if (absolute || folder == 0) return Text<Char>(typed);
    return Text<Char>(script.substr(0, folder)).append(typed);
}

// The templates' bodies are in this source file, so a function that other files call needs its
// line here for each character type, or linking fails.
#define INSTANTIATE(Char)                                                                        \
  template Text<Char> withSuffix<Char>(TextView<Char>, std::string_view);                        \
  template TextView<Char> fileNameOf<Char>(TextView<Char>);                                      \
  template std::vector<Text<Char>> keyframeListCandidates<Char>(TextView<Char>, TextView<Char>,   \
                                                                TextView<Char>);                  \
  template Text<Char> keyframeListFor<Char>(TextView<Char>);                                     \
  template Text<Char> besideScript<Char>(TextView<Char>, TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
