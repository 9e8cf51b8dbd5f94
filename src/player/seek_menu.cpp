// The Seek menu: moves the attached player to the current line's start or end,
// a frame back or forward, or to a typed time.
#include "player_services.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../ui/menu_table.h"
#include "../ui/time_input.h"

#include <optional>

namespace {

constexpr const char *kSeekHistory = "Cuewright.Seek";

// A line without the time gives -1, and the player is sent there as it is.
bool seekToLine(EditorContext &context, Timestamp (*readTime)(HostText))
{
    const Timestamp t = readTime(currentEditor.getLine().view());
    context.playerLink.seekTo(t);
    return true;
}

bool stepFrame(EditorContext &context, player::Action step)
{
    context.playerLink.stepFrame(step);
    return true;
}

bool seekToTypedTime(EditorContext &context)
{
    // The box opens on the player's position; without one there is nothing to offer.
    const std::optional<Timestamp> now = context.requirePlayerPosition();
    if (!now) return true;
    const Timestamp t = inputTime(*now, msg(MSeekInputTitle), msg(MSeekInputPrompt), kSeekHistory,
                                  help::SeekCustom);
    context.playerLink.seekTo(t);
    return true;
}

const ui::MenuEntry<EditorContext> kSeekMenu[] = {
    {MSeekStart, [](EditorContext &c) { return seekToLine(c, readStartTime); }},
    {MSeekEnd, [](EditorContext &c) { return seekToLine(c, readEndTime); }},
    ui::menuSeparator<EditorContext>(),
    {MFrameBack, [](EditorContext &c) { return stepFrame(c, player::Action::FrameBack); }},
    {MFrameForward, [](EditorContext &c) { return stepFrame(c, player::Action::FrameForward); }},
    ui::menuSeparator<EditorContext>(),
    {MSeekTyped, seekToTypedTime},
};

}  // namespace

bool EditorContext::showSeekMenu()
{
    return ui::runMenu<EditorContext>(MSeekTitle, help::Seek, kSeekMenu, *this);
}
