// The Seek menu: moves the attached player to the current line's start or end,
// a frame back or forward, or to a typed time.
#include "player_commands.h"

#include "commands.h"
#include "frame_rate.h"

#include "../editor/current_editor.h"
#include "../script/dialogue_line.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"
#include "../ui/time_input.h"

#include <optional>

namespace {

constexpr const char *kSeekHistory = "Cuewright.Seek";

// What the menu's commands need.
struct Seek {
    const EditorMemory &memory;
    PlayerLink &player;
};

// A line without the time gives -1, and the player is sent there as it is.
// A time in a frame goes to the frame's inside: a seek to the time itself can
// show the frame before, which the line's start does not reach.
bool seekToLine(Seek &c, Timestamp (*readTime)(HostText))
{
    const Timestamp t = readTime(currentEditor.getLine().view());
    c.player.seekTo(t < 0 ? t : seekTimeFor(knownFrameRate(c.player, c.memory), t));
    return true;
}

bool stepFrame(Seek &c, player::Action step)
{
    c.player.post(step);
    return true;
}

bool seekToTypedTime(Seek &c)
{
    PlayerLink &player = c.player;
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

using Entry = ui::MenuEntry<Seek>;

const Entry kSeekMenu[] = {
    {MSeekStart, [](Seek &c) { return seekToLine(c, readStartTime); }},
    {MSeekEnd, [](Seek &c) { return seekToLine(c, readEndTime); }},
    ui::menuSeparator<Seek>(),
    {MFrameBack, [](Seek &c) { return stepFrame(c, player::Action::FrameBack); }},
    {MFrameForward, [](Seek &c) { return stepFrame(c, player::Action::FrameForward); }},
    ui::menuSeparator<Seek>(),
    {MSeekTyped, seekToTypedTime},
    ui::menuSeparator<Seek>(),
    {MSeekPrevKeyframe, [](Seek &c) { return seekToKeyframe(c.memory, c.player, -1); }},
    {MSeekNextKeyframe, [](Seek &c) { return seekToKeyframe(c.memory, c.player, 1); }},
};

}  // namespace

bool runSeekItem(MessageId item, const EditorMemory &memory, PlayerLink &player)
{
    Seek seek{memory, player};
    return ui::runItem<Seek>(kSeekMenu, item, seek);
}

bool showSeekMenu(const EditorMemory &memory, PlayerLink &player)
{
    Seek seek{memory, player};
    return ui::runMenu<Seek>(MSeekTitle, help::Seek, ui::Window::SeekMenu, kSeekMenu, seek);
}
