// The player link's own messages, and the position that a command cannot do without.
#include "player_notice.h"

#include "player_services.h"

#include "../plugin/editor_context.h"
#include "../plugin/host.h"

#include <vector>

namespace player {

void tellUser(std::initializer_list<MessageId> lines)
{
    std::vector<const char *> items{msg(MTitle)};
    for (MessageId line : lines) items.push_back(msg(line));
    hostInfo.Message(hostInfo.ModuleNumber, FMSG_WARNING | FMSG_MB_OK, nullptr, items.data(),
                     static_cast<int>(items.size()), 0);
}

}  // namespace player

std::optional<Timestamp> EditorContext::requirePlayerPosition()
{
    // A negative position could not be written or shown as a time either.
    const Timestamp position = playerPosition();
    if (position >= 0) return position;
    player::tellUser({MPlayerNoPosition});
    return std::nullopt;
}
