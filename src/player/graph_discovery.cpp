// Finding the graph players: their graphs' display names in the running object
// table, their main windows by process.
#include "attach_candidates.h"

#include "find_window.h"
#include "graph_player.h"
#include "ole_string.h"
#include "player_services.h"

#include "../platform/system_text.h"
#include "../script/script_text.h"

#include <cwchar>
#include <optional>
#include <string_view>
#include <utility>

namespace player {

namespace {

// A player registers its graph as "... pid XXXXXXXX (MPC)", the id in eight hex
// digits; MPC-HC ends it with "(MPC-HC)" instead, which does not hold "(MPC)".
constexpr std::wstring_view kPlayerTags[] = {L"(MPC)", L"(MPC-HC)"};
constexpr std::wstring_view kPidTag = L" pid ";
constexpr std::ptrdiff_t kPidDigits = 8;

bool hasPlayerTag(std::wstring_view name)
{
    for (std::wstring_view tag : kPlayerTags)
        if (name.find(tag) != std::wstring_view::npos) return true;
    return false;
}

// The process id a player's display name carries; nothing when it is not a player's.
std::optional<DWORD> playerProcessIdIn(OleString &displayName)
{
    const std::wstring_view name = displayName.view();
    if (!hasPlayerTag(name)) return std::nullopt;
    const std::size_t pid = name.find(kPidTag);
    if (pid == std::wstring_view::npos) return std::nullopt;
    // The name is terminated, so the conversion stops inside it.
    const wchar_t *digits = name.data() + pid + kPidTag.size();
    wchar_t *end = nullptr;
    const long id = std::wcstol(digits, &end, 16);
    if (end - digits != kPidDigits) return std::nullopt;
    return static_cast<DWORD>(id);
}

}  // namespace

namespace {

// Every graph a running player registered, in the table's order; only the
// process's, when one is given. Without the windows the candidates carry only
// their process and graph, and no window is searched.
std::vector<PlayerCandidate> registeredGraphs(DWORD onlyProcess, bool withWindows)
{
    std::vector<PlayerCandidate> candidates;
    ComRef<IRunningObjectTable> table;
    GetRunningObjectTable(0, table.put());
    ComRef<IBindCtx> bindContext;
    CreateBindCtx(0, bindContext.put());
    ComRef<IEnumMoniker> monikers;
    if (table) table->EnumRunning(monikers.put());

    while (monikers) {
        ComRef<IMoniker> moniker;  // released, with the name, after each round
        if (monikers->Next(1, moniker.put(), nullptr) != S_OK || !moniker) break;
        OleString displayName;
        moniker->GetDisplayName(bindContext.get(), nullptr, displayName.put());
        const std::optional<DWORD> processId = playerProcessIdIn(displayName);
        if (!processId || (onlyProcess != 0 && *processId != onlyProcess)) continue;
        PlayerCandidate candidate;
        candidate.type = PlayerCandidate::Type::Graph;
        candidate.processId = *processId;
        candidate.identity = GraphPlayer::identityOf(*processId);
        if (withWindows) {
            WindowSearch search;
            search.processId = *processId;
            if (!findWindow(search)) continue;
            // A title's '&' is shown, not taken for a hot key; doubling it keeps to
            // what an item holds.
            appendMenuLiteral(candidate.text, HostText(windowTitle(search.window)),
                              kWindowTitleLength);
            candidate.window = search.window;
            candidate.kind = search.kind;
        }
        table->GetObject(moniker.get(), candidate.object.put());
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// Each process's main graph moved to the front of its own, the processes in
// the order they first appear; mains: only those, one per process.
std::vector<PlayerCandidate> mainFirst(std::vector<PlayerCandidate> graphs, bool mainsOnly)
{
    std::vector<PlayerCandidate> mains, rest;
    std::vector<bool> hasAudio;
    for (PlayerCandidate &graph : graphs) {
        const bool audio = graph.object && hasAudioRenderer(*graph.object);
        std::size_t i = 0;
        while (i < mains.size() && mains[i].processId != graph.processId) ++i;
        if (i == mains.size()) {
            mains.push_back(std::move(graph));
            hasAudio.push_back(audio);
        } else if (audio && !hasAudio[i]) {
            hasAudio[i] = true;
            rest.push_back(std::exchange(mains[i], std::move(graph)));
        } else {
            rest.push_back(std::move(graph));
        }
    }
    if (!mainsOnly)
        for (PlayerCandidate &graph : rest) mains.push_back(std::move(graph));
    return mains;
}

}  // namespace

void addGraphPlayers(std::vector<PlayerCandidate> &candidates)
{
    for (PlayerCandidate &graph : mainFirst(registeredGraphs(0, true), true))
        candidates.push_back(std::move(graph));
}

std::vector<PlayerCandidate> graphsOfProcess(DWORD processId, bool withWindows)
{
    std::vector<PlayerCandidate> graphs = registeredGraphs(processId, withWindows);
    if (!withWindows) return graphs;
    return mainFirst(std::move(graphs), false);
}

std::unique_ptr<Player> linkGraph(const PlayerCandidate &chosen)
{
    // Both interfaces are needed; a player that lacks either leaves the editor
    // detached rather than attached with a null reference.
    ComRef<IMediaSeeking> seeking;
    ComRef<IMediaControl> control;
    if (chosen.object) {
        chosen.object->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
        chosen.object->QueryInterface(IID_IMediaControl, control.putVoid());
    }
    if (!seeking || !control) return nullptr;
    return std::make_unique<GraphPlayer>(chosen.processId, chosen.window, chosen.kind,
                                         std::move(control), std::move(seeking));
}

}  // namespace player
