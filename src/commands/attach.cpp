// The Attach command: lists the running players (graph players by their window
// titles, mpv by its pipes) and links the editor to the one chosen, to an mpv
// pipe named by the user, or to none.
#include "player_commands.h"
#include "timing_boxes.h"

#include "../editor/lasting_settings.h"
#include "../player/attach_candidates.h"
#include "../player/peer_text.h"
#include "../platform/system_text.h"
#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

namespace {

using player::PlayerCandidate;
using Type = PlayerCandidate::Type;

constexpr const char *kPipeHistory = "Cuewright.MpvPipe";
constexpr int kPipeNameLength = 256;

PlayerCandidate item(Type type, HostString text = {})
{
    PlayerCandidate c;
    c.type = type;
    c.text = std::move(text);
    return c;
}

void warn(std::span<const HostText> lines)
{
    ui::showMessage(ui::MessageKind::Warning, msg(MTitle), lines);
}

// The mpv on the pipe the user names; nothing, after saying why, when none
// answers there, and nothing at once when the box is cancelled (cancelled is then set).
std::unique_ptr<player::Player> askForMpvPipe(bool &cancelled)
{
    ui::InputBoxSetup box;
    box.title = msg(MMpvPipeTitle);
    box.prompt = msg(MMpvPipePrompt);
    box.history = kPipeHistory;
    box.helpTopic = help::MpvPipe;
    const HostString prefill = readSettings().mpvPipe;
    box.prefill = prefill;
    box.maxLength = kPipeNameLength;
    box.window = ui::Window::MpvPipeBox;
    const std::optional<HostString> typed = ui::inputBox(box);
    cancelled = !typed;
    if (!typed) return nullptr;

    // Only a name under \\.\pipe\ is ever opened: the typed text cannot reach a file.
    const std::optional<std::wstring> path = player::pipePathOf(*typed);
    if (!path) {
        const HostText lines[] = {msg(MMpvBadName), *typed, msg(MMpvNameRule)};
        warn(lines);
        return nullptr;
    }
    DWORD error = ERROR_SUCCESS;
    std::unique_ptr<player::PipeLink> link = player::PipeLink::open(*path, &error);
    if (!link) {
        // mpv lets only its own user, at its integrity level or above, open its pipe.
        const bool refused = error == ERROR_ACCESS_DENIED;
        const HostString shown = hostTextOfUtf16(*path);
        const HostText lines[] = {msg(refused ? MMpvPipeRefused : MMpvNoPipe), shown,
                                  msg(refused ? MMpvSameUser : MMpvStartHint)};
        warn(lines);
        return nullptr;
    }
    auto mpv = std::make_unique<player::MpvPlayer>(*path, std::move(link));
    if (!mpv->title()) {
        const std::optional<player::LinkBreak> broken = mpv->linkBreak();
        const std::vector<HostString> notice =
            broken ? breakNotice(*broken) : std::vector<HostString>{};
        std::vector<HostText> lines(notice.begin(), notice.end());
        lines.emplace_back(msg(MPlayerNotAttached));
        warn(lines);
        return nullptr;
    }
    return mpv;
}

}  // namespace

bool attachPlayer(PlayerLink &player)
{
    // The first two stand for the "no player" item and the separator, so the
    // menu's index is the candidate's index.
    const std::wstring current = player.identity();
    std::vector<PlayerCandidate> candidates;
    candidates.push_back(item(Type::NoPlayer, msg(MNoPlayer)));
    candidates.push_back(item(Type::Separator));
    player::addGraphPlayers(candidates);
    const int silent = player::addMpvPipes(candidates, current);
    if (silent > 0) {
        const HostString count = ascii<HostChar>(std::to_string(silent));
        candidates.push_back(item(Type::Note, fillIn(msg(MMpvSilentPipes), {count})));
    }
    if (candidates.size() > 2) candidates.push_back(item(Type::Separator));
    candidates.push_back(item(Type::MpvByName, msg(MMpvPipeItem)));

    std::vector<ui::MenuItem> items(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const PlayerCandidate &c = candidates[i];
        items[i].text = c.text;
        items[i].separator = c.type == Type::Separator;
        items[i].disabled = c.type == Type::Note;
        if (c.type == Type::NoPlayer) items[i].current = !player.attached();
        if (c.type == Type::Graph || c.type == Type::Mpv)
            items[i].current = player.attached() && player::sameIdentity(c.identity, current);
    }
    ui::MenuSetup menu;
    menu.title = msg(MAttachTitle);
    menu.helpTopic = help::Attach;
    menu.window = ui::Window::AttachMenu;
    menu.showsStates = silent > 0;  // the note is disabled, which FAR 1.7x's plain items cannot say
    const int choice = ui::showMenu(menu, items);
    if (choice < 0 || static_cast<std::size_t>(choice) >= candidates.size()) return false;
    PlayerCandidate &chosen = candidates[choice];

    switch (chosen.type) {
    case Type::NoPlayer: player.detach(); break;
    case Type::Graph: {
        // A player whose graph cannot be reached leaves the editor detached.
        std::unique_ptr<player::Player> graph = player::linkGraph(chosen);
        if (graph) {
            player.attach(std::move(graph));
        } else {
            ui::showMessage(ui::MessageKind::Warning, msg(MTitle),
                            {msg(MPlayerUnreachable), msg(MPlayerNotAttached)}, nullptr,
                            ui::Window::ErrorMessage);
            player.detach();
        }
        break;
    }
    case Type::Mpv: player.attach(std::move(chosen.mpv)); break;
    case Type::MpvByName: {
        // A name that no mpv answers on leaves the editor as it was.
        bool cancelled = false;
        std::unique_ptr<player::Player> mpv = askForMpvPipe(cancelled);
        if (cancelled) return false;
        if (mpv) player.attach(std::move(mpv));
        break;
    }
    case Type::Separator:
    case Type::Note: return false;
    }
    return true;
}
