// File names beside the script.
#include "keyframe_paths.h"

#include "script_text.h"

namespace {

template <typename Char>
bool isSeparator(Char c)
{
    return c == static_cast<Char>('\\') || c == static_cast<Char>('/');
}

// Where the file's own name begins: after the last separator or drive colon.
template <typename Char>
std::size_t nameStart(TextView<Char> path)
{
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1]) || path[i - 1] == static_cast<Char>(':')) return i;
    return 0;
}

}  // namespace

template <typename Char>
Text<Char> keyframeListFor(TextView<Char> script)
{
    if (script.empty()) return {};
    const std::size_t name = nameStart(script);
    std::size_t dot = script.rfind(static_cast<Char>('.'));
    // A dot that begins the name (".ass") or stands in a folder is no extension.
    if (dot == TextView<Char>::npos || dot <= name) dot = script.size();
    return Text<Char>(script.substr(0, dot)).append(ascii<Char>(".keyframes.txt"));
}

template <typename Char>
std::vector<Text<Char>> keyframeListsFor(TextView<Char> names, TextView<Char> script)
{
    std::vector<Text<Char>> paths;
    if (script.empty()) return paths;
    const std::size_t name = nameStart(script);
    std::size_t dot = script.rfind(static_cast<Char>('.'));
    if (dot == TextView<Char>::npos || dot <= name) dot = script.size();
    const TextView<Char> stem = script.substr(name, dot - name);
    const TextView<Char> folder = script.substr(0, name);
    while (!names.empty()) {
        std::size_t end = names.find(static_cast<Char>(';'));
        if (end == TextView<Char>::npos) end = names.size();
        TextView<Char> one = names.substr(0, end);
        names.remove_prefix(end == names.size() ? end : end + 1);
        while (!one.empty() && one.front() == static_cast<Char>(' ')) one.remove_prefix(1);
        while (!one.empty() && one.back() == static_cast<Char>(' ')) one.remove_suffix(1);
        if (one.empty()) continue;
        Text<Char> path(folder);
        for (const Char c : one) c == static_cast<Char>('*') ? path.append(stem) : path.append(1, c);
        paths.push_back(std::move(path));
    }
    return paths;
}

template <typename Char>
Text<Char> besideScript(TextView<Char> typed, TextView<Char> script)
{
    const bool absolute = (!typed.empty() && isSeparator(typed[0])) ||
                          (typed.size() >= 2 && typed[1] == static_cast<Char>(':'));
    const std::size_t folder = nameStart(script);
    if (absolute || folder == 0) return Text<Char>(typed);
    return Text<Char>(script.substr(0, folder)).append(typed);
}

#define INSTANTIATE(Char)                                    \
  template Text<Char> keyframeListFor<Char>(TextView<Char>); \
  template std::vector<Text<Char>> keyframeListsFor<Char>(TextView<Char>, TextView<Char>); \
  template Text<Char> besideScript<Char>(TextView<Char>, TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
