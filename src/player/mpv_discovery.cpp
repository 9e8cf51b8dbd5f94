// Finding mpv: the pipes whose names begin with "mpv", each asked for its title.
#include "attach_candidates.h"

#include "peer_text.h"

#include "../platform/system_text.h"
#include "../script/script_text.h"

#include <algorithm>
#include <cwctype>

namespace player {

namespace {

constexpr std::wstring_view kMpvPipePrefix = L"mpv";
// As much as a graph player's item shows of its title.
constexpr std::size_t kMaxItemText = kWindowTitleLength;
// How long a listed pipe may take to accept its request, and how long at least
// its answer is awaited after it was sent.
constexpr std::uint64_t kListWriteMs = 20;
constexpr std::uint64_t kListGraceMs = 50;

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

int addMpvPipes(std::vector<PlayerCandidate> &candidates, const std::wstring &attached)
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
    // Every pipe is asked first, and then each answer awaited by the one
    // deadline: silent pipes cost the bound once, not once each.
    struct Asked {
        std::wstring name;
        std::unique_ptr<MpvPlayer> mpv;
        std::uint64_t sentAt = 0;
    };
    std::vector<Asked> asked;
    const std::uint64_t deadline = GetTickCount64() + kMpvListBoundMs;
    int silent = 0;
    for (const std::wstring &name : names) {
        const std::optional<std::wstring> path = pipePathOfName(name);
        if (!path) continue;  // no plain pipe name: nothing a user could have typed
        const ULONGLONG now = GetTickCount64();
        const std::uint64_t busyWait = now >= deadline ? 0 : std::min<std::uint64_t>(deadline - now, kPipeBusyWaitMs);
        DWORD error = ERROR_SUCCESS;
        std::unique_ptr<PipeLink> link = PipeLink::open(*path, &error, busyWait);
        if (!link) {
            // Every instance kept busy is a pipe that did not answer; one gone
            // since the listing, or serving someone else, is not counted.
            if (error == ERROR_PIPE_BUSY) ++silent;
            continue;
        }
        auto mpv = std::make_unique<MpvPlayer>(*path, std::move(link));
        // A request takes a few dozen bytes, which any pipe's buffer holds at once:
        // a server that does not take them (it never reads) is given up quickly.
        const std::uint64_t sentAt = mpv->milliseconds();
        mpv->askTitle(std::min<std::uint64_t>(deadline, sentAt + kListWriteMs));
        asked.push_back({name, std::move(mpv), sentAt});
    }
    for (Asked &a : asked) {
        // A pipe that does not speak mpv's protocol in time is not offered; one
        // asked late (after pipes that did not take their request) has a moment still.
        const std::optional<std::string> title =
            a.mpv->titleBy(std::max<std::uint64_t>(deadline, a.sentAt + kListGraceMs));
        if (!title) {
            ++silent;
            continue;
        }
        PlayerCandidate candidate;
        candidate.type = PlayerCandidate::Type::Mpv;
        candidate.text = mpvItemText(*title, a.name);
        candidate.identity = a.mpv->path();
        candidate.mpv = std::move(a.mpv);
        candidates.push_back(std::move(candidate));
    }
    return silent;
}

}  // namespace player
