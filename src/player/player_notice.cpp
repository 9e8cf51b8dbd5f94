// The player link's own messages, and the position that a command cannot do without.
#include "player_notice.h"

#include "player_services.h"

#include "../plugin/editor_context.h"
#include "../ui/ui.h"

#include <vector>

namespace player {

void tellUser(std::initializer_list<MessageId> lines)
{
    std::vector<HostText> items{msg(MTitle)};
    for (MessageId line : lines) items.push_back(msg(line));
    ui::showMessage(ui::MessageKind::Warning, nullptr, items);
}

void tellUser(std::span<const HostString> lines)
{
    std::vector<HostText> items{msg(MTitle)};
    for (const HostString &line : lines) items.emplace_back(line);
    ui::showMessage(ui::MessageKind::Warning, nullptr, items);
}

}  // namespace player

std::optional<Timestamp> EditorContext::requirePlayerPosition()
{
    // A negative position could not be written or shown as a time either.
    const Timestamp position = playerPosition();
    if (position >= 0) return position;
    // A link that broke under the call has said so already.
    if (attached()) player::tellUser({MPlayerNoPosition});
    return std::nullopt;
}
