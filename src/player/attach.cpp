// The Attach command: lists the running players by their window titles and links
// the editor to the one chosen, or detaches it.
#include "find_window.h"
#include "ole_string.h"
#include "player_commands.h"

#include "../platform/system_text.h"
#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A player registers its graph as "... pid XXXXXXXX (MPC)", the id in eight hex
// digits; MPC-HC ends it with "(MPC-HC)" instead, which does not hold "(MPC)".
constexpr std::wstring_view kPlayerTags[] = {L"(MPC)", L"(MPC-HC)"};
constexpr std::wstring_view kPidTag = L" pid ";
constexpr std::ptrdiff_t kPidDigits = 8;

struct PlayerCandidate {
    DWORD processId = 0;
    HWND window = nullptr;
    player::Kind kind = player::Kind::MediaPlayerClassic;
    ComRef<IUnknown> object;  // may be null: GetObject gave nothing
    HostString title;         // its window's, as the menu shows it
};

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

bool attachPlayer(PlayerLink &player)
{
    // The first two stand for the "no player" item and the separator, so the
    // menu's index is the candidate's index.
    std::vector<PlayerCandidate> candidates(2);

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
        if (!processId) continue;
        WindowSearch search;
        search.processId = *processId;
        if (!findWindow(search)) continue;

        PlayerCandidate candidate;
        // In the host's own characters: FAR 3's menus show the title as the player has it.
        // A title's '&' is shown, not taken for a hot key; doubling it keeps to
        // what an item holds.
        appendMenuLiteral(candidate.title, HostText(windowTitle(search.window)),
                          kWindowTitleLength);
        candidate.processId = *processId;
        candidate.window = search.window;
        candidate.kind = search.kind;
        table->GetObject(moniker.get(), candidate.object.put());
        candidates.push_back(std::move(candidate));
    }

    std::vector<ui::MenuItem> items(candidates.size());
    items[0].text = msg(MNoPlayer);
    items[0].current = !player.attached();
    items[1].separator = true;
    for (std::size_t i = 2; i < candidates.size(); ++i) {
        items[i].text = candidates[i].title;
        items[i].current = candidates[i].processId == player.processId();
    }
    ui::MenuSetup menu;
    menu.title = msg(MAttachTitle);
    menu.helpTopic = help::Attach;
    menu.window = ui::Window::AttachMenu;
    const int choice = ui::showMenu(menu, items);
    if (choice < 0 || static_cast<std::size_t>(choice) >= candidates.size()) return false;
    const PlayerCandidate &chosen = candidates[choice];

    // Both interfaces are taken before the link changes; a player that lacks
    // either leaves the editor detached rather than attached with a null reference.
    ComRef<IMediaSeeking> seeking;
    ComRef<IMediaControl> control;
    if (chosen.object) {
        chosen.object->QueryInterface(IID_IMediaSeeking, seeking.putVoid());
        chosen.object->QueryInterface(IID_IMediaControl, control.putVoid());
    }
    const bool linked = chosen.processId != 0 && seeking && control;
    if (linked)
        player.attach(chosen.processId, chosen.window, chosen.kind, std::move(control),
                      std::move(seeking));
    else {
        seeking.reset();
        control.reset();
        player.detach();
    }
    // A player was chosen, yet its graph cannot be reached: say why nothing is attached.
    if (chosen.processId != 0 && !linked)
        ui::showMessage(ui::MessageKind::Warning, msg(MTitle),
                        {msg(MPlayerUnreachable), msg(MPlayerNotAttached)}, nullptr,
                        ui::Window::ErrorMessage);
    return true;
}
