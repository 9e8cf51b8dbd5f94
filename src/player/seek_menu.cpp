// The Seek menu: moves the attached player to the current line's start or end,
// a frame back or forward, or to a typed time.
#include "player_services.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../plugin/menu_items.h"
#include "../script/dialogue_line.h"
#include "../script/time_input.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

enum SeekMenuItem { StartItem = 0, EndItem = 1, BackItem = 3, ForwardItem = 4, TypedItem = 6 };

constexpr const char *kSeekHistory = "Cuewright.Seek";

// The input box has no plugin number, so its help topic names the module.
std::string typedTimeHelpTopic()
{
    const std::size_t length = strnlen(hostInfo.ModuleName, sizeof hostInfo.ModuleName);
    std::string topic = "<";
    topic.append(hostInfo.ModuleName, length).append(">").append(help::SeekCustom);
    return topic;
}

}  // namespace

bool EditorContext::showSeekMenu()
{
    MenuItems items;
    items.add(msg(MSeekStart));
    items.add(msg(MSeekEnd));
    items.addSeparator();
    items.add(msg(MFrameBack));
    items.add(msg(MFrameForward));
    items.addSeparator();
    items.add(msg(MSeekTyped));
    const int choice = showMenu(msg(MSeekTitle), help::Seek, items);

    switch (choice) {
    case StartItem:
    case EndItem: {
        // A line without the time gives -1, and the player is sent there as it is.
        const EditorLine line = currentEditor.getLine();
        const Timestamp t = choice == StartItem ? readStartTime(line.view()) : readEndTime(line.view());
        if (attached()) player::seekTo(*mediaSeeking, t);
        return true;
    }
    case BackItem:
        if (attached()) player::postCommand(playerWindow, playerKind, player::Action::FrameBack);
        return true;
    case ForwardItem:
        if (attached()) player::postCommand(playerWindow, playerKind, player::Action::FrameForward);
        return true;
    case TypedItem: {
        // The box opens on the player's position; without one there is nothing to offer.
        const std::optional<Timestamp> now = requirePlayerPosition();
        if (!now) return true;
        const std::string helpTopic = typedTimeHelpTopic();
        const Timestamp t = inputTime(*now, msg(MSeekInputTitle),
                                      msg(MSeekInputPrompt), kSeekHistory, helpTopic.c_str());
        if (attached()) player::seekTo(*mediaSeeking, t);
        return true;
    }
    default:
        return false;
    }
}
