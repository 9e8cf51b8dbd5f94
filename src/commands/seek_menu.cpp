// The Seek menu: moves the attached player to the current line's start or end,
// a frame back or forward, or to a typed time.
#include "player_commands.h"

#include "../editor/current_editor.h"
#include "../script/dialogue_line.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"
#include "../ui/time_input.h"

#include <optional>

namespace {

constexpr const char *kSeekHistory = "Cuewright.Seek";

// A line without the time gives -1, and the player is sent there as it is.
bool seekToLine(PlayerLink &player, Timestamp (*readTime)(HostText))
{
    player.seekTo(readTime(currentEditor.getLine().view()));
    return true;
}

bool stepFrame(PlayerLink &player, player::Action step)
{
    player.post(step);
    return true;
}

bool seekToTypedTime(PlayerLink &player)
{
    // The box opens on the player's position; without one there is nothing to offer.
    const std::optional<Timestamp> now = player.requirePosition();
    if (!now) return true;
    const std::optional<Timestamp> typed =
        askTime(*now, msg(MSeekInputTitle), msg(MSeekInputPrompt), kSeekHistory, help::SeekCustom,
                ui::Window::SeekTimeBox);
    // Esc, or an entry that is not a time, seeks to where the box opened.
    player.seekTo(typed && *typed != kNoTime ? *typed : *now);
    return true;
}

using Entry = ui::MenuEntry<PlayerLink>;

const Entry kSeekMenu[] = {
    {MSeekStart, [](PlayerLink &p) { return seekToLine(p, readStartTime); }},
    {MSeekEnd, [](PlayerLink &p) { return seekToLine(p, readEndTime); }},
    ui::menuSeparator<PlayerLink>(),
    {MFrameBack, [](PlayerLink &p) { return stepFrame(p, player::Action::FrameBack); }},
    {MFrameForward, [](PlayerLink &p) { return stepFrame(p, player::Action::FrameForward); }},
    ui::menuSeparator<PlayerLink>(),
    {MSeekTyped, seekToTypedTime},
};

}  // namespace

bool showSeekMenu(PlayerLink &player)
{
    return ui::runMenu<PlayerLink>(MSeekTitle, help::Seek, ui::Window::SeekMenu, kSeekMenu,
                                         player);
}
