// The Attach command: lists the running players (graph players by their window
// titles, mpv by its pipes) and links the editor to the one chosen, to an mpv
// pipe named by the user, or to none; and the attached player's position.
#include "attach_candidates.h"
#include "peer_text.h"
#include "player_notice.h"

#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/ui.h"

namespace {

using player::PlayerCandidate;
using Type = PlayerCandidate::Type;

constexpr const char *kPipeHistory = "Cuewright.MpvPipe";
constexpr std::string_view kDefaultPipe = "mpvsocket";
constexpr int kPipeNameLength = 256;

PlayerCandidate item(Type type, HostString text = {})
{
    PlayerCandidate c;
    c.type = type;
    c.text = std::move(text);
    return c;
}

// The mpv on the pipe the user names; nothing, after saying why, when none answers there.
// Nothing at once when the box is cancelled (cancelled is then true).
std::unique_ptr<player::Player> askForMpvPipe(bool &cancelled)
{
    ui::InputBoxSetup box;
    box.title = msg(MMpvPipeTitle);
    box.prompt = msg(MMpvPipePrompt);
    box.history = kPipeHistory;
    box.helpTopic = help::MpvPipe;
    const HostString prefill = hostText(kDefaultPipe);
    box.prefill = prefill;
    box.maxLength = kPipeNameLength;
    const std::optional<HostString> typed = ui::inputBox(box);
    cancelled = !typed;
    if (!typed) return nullptr;

    const std::optional<std::wstring> path = player::pipePathOf(*typed);
    if (!path) {
        const HostString lines[] = {msg(MMpvBadName), *typed, msg(MMpvNameRule)};
        player::tellUser(lines);
        return nullptr;
    }
    std::unique_ptr<player::PipeLink> link = player::PipeLink::open(*path);
    if (!link) {
        const HostString lines[] = {msg(MMpvNoPipe), player::hostFromWide(*path),
                                    msg(MMpvStartHint)};
        player::tellUser(lines);
        return nullptr;
    }
    auto mpv = std::make_unique<player::MpvPlayer>(*path, std::move(link));
    if (!mpv->title()) {
        std::vector<HostString> lines = mpv->breakNotice();
        lines.emplace_back(msg(MPlayerNotAttached));
        player::tellUser(lines);
        return nullptr;
    }
    return mpv;
}

}  // namespace

bool EditorContext::attachPlayer()
{
    // The first two stand for the "no player" item and the separator, so the
    // menu's index is the candidate's index.
    std::vector<PlayerCandidate> candidates;
    candidates.push_back(item(Type::NoPlayer, msg(MNoPlayer)));
    candidates.push_back(item(Type::Separator));
    player::addGraphPlayers(candidates);
    player::addMpvPipes(candidates, playerLink.identity());
    if (candidates.size() > 2) candidates.push_back(item(Type::Separator));
    candidates.push_back(item(Type::MpvByName, msg(MMpvPipeItem)));

    const std::wstring current = playerLink.identity();
    std::vector<ui::MenuItem> items(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const PlayerCandidate &c = candidates[i];
        items[i].text = c.text;
        items[i].separator = c.type == Type::Separator;
        if (c.type == Type::NoPlayer) items[i].current = !attached();
        if (c.type == Type::Graph || c.type == Type::Mpv)
            items[i].current = attached() && player::sameIdentity(c.identity, current);
    }
    ui::MenuSetup menu;
    menu.title = msg(MAttachTitle);
    menu.helpTopic = help::Attach;
    const int choice = ui::showMenu(menu, items);
    if (choice < 0 || static_cast<std::size_t>(choice) >= candidates.size()) return false;
    PlayerCandidate &chosen = candidates[choice];

    switch (chosen.type) {
    case Type::NoPlayer: playerLink.attach(nullptr); break;
    case Type::Graph: playerLink.attach(player::linkGraph(chosen)); break;
    case Type::Mpv: playerLink.attach(std::move(chosen.mpv)); break;
    case Type::MpvByName: {
        // A name that no mpv answers on leaves the editor as it was.
        bool cancelled = false;
        std::unique_ptr<player::Player> mpv = askForMpvPipe(cancelled);
        if (cancelled) return false;
        if (mpv) playerLink.attach(std::move(mpv));
        break;
    }
    case Type::Separator: return false;
    }
    return true;
}

Timestamp EditorContext::playerPosition() { return playerLink.position(); }
