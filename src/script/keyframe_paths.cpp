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
TextView<Char> fileNameOf(TextView<Char> path)
{
    return path.substr(nameStart(path));
}

template <typename Char>
Text<Char> withSuffix(TextView<Char> name, std::string_view suffix)
{
    if (name.empty()) return {};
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

template <typename Char>
std::vector<Text<Char>> keyframeListCandidates(TextView<Char> video, TextView<Char> script)
{
    std::vector<Text<Char>> names;
    if (!video.empty())
        for (const std::string_view suffix : kVideoListSuffixes)
            names.push_back(withSuffix(video, suffix));
    if (!script.empty()) names.push_back(withSuffix(script, kScriptListSuffix));
    return names;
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

#define INSTANTIATE(Char)                                                                        \
  template Text<Char> withSuffix<Char>(TextView<Char>, std::string_view);                        \
  template TextView<Char> fileNameOf<Char>(TextView<Char>);                                      \
  template std::vector<Text<Char>> keyframeListCandidates<Char>(TextView<Char>, TextView<Char>); \
  template Text<Char> keyframeListFor<Char>(TextView<Char>);                                     \
  template Text<Char> besideScript<Char>(TextView<Char>, TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
