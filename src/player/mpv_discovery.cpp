// Finding mpv: the pipes whose names begin with "mpv", each asked for its title.
#include "attach_candidates.h"

#include "peer_text.h"

#include "../platform/system_text.h"
#include "../script/script_text.h"

#include <cwctype>

namespace player {

namespace {

constexpr std::wstring_view kMpvPipePrefix = L"mpv";
// As much as a graph player's item shows of its title.
constexpr std::size_t kMaxItemText = kWindowTitleLength;

// "mpv: TITLE (PIPE)", or "mpv: PIPE" while it has no file open.
HostString mpvItemText(const std::string &title, const std::wstring &pipe)
{
    std::wstring text = L"mpv: ";
    if (title.empty()) {
        text += pipe;
    } else {
        text += wideFromUtf8(title) + L" (" + pipe + L")";
    }
    // '&' in a title or a pipe's name is shown, not taken for a hot key.
    HostString item;
    appendMenuLiteral(item, HostText(hostTextOfUtf16(text)), kMaxItemText);
    return item;
}

}  // namespace

bool sameIdentity(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

void addMpvPipes(std::vector<PlayerCandidate> &candidates, const std::wstring &attached)
{
    std::vector<std::wstring> names = listPipes(kMpvPipePrefix);
    const std::wstring_view root = kPipeRoot;
    if (attached.starts_with(root)) {
        const std::wstring name = attached.substr(root.size());
        bool listed = false;
        for (const std::wstring &n : names)
            listed = listed || sameIdentity(std::wstring(root) + n, attached);
        if (!listed) names.insert(names.begin(), name);
    }
    for (const std::wstring &name : names) {
        const std::wstring path = std::wstring(kPipeRoot) + name;
        std::unique_ptr<PipeLink> link = PipeLink::open(path);
        if (!link) continue;  // gone since the listing, or serving someone else
        auto mpv = std::make_unique<MpvPlayer>(path, std::move(link));
        // A pipe that does not speak mpv's protocol is not offered.
        const std::optional<std::string> title = mpv->title();
        if (!title) continue;
        PlayerCandidate candidate;
        candidate.type = PlayerCandidate::Type::Mpv;
        candidate.text = mpvItemText(*title, name);
        candidate.identity = path;
        candidate.mpv = std::move(mpv);
        candidates.push_back(std::move(candidate));
    }
}

}  // namespace player
