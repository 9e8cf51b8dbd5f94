// The Timing menu: the player's position as the line's start or end, the way
// to Shift and Duration, and after them the timing tools.
#include "commands.h"
#include "frame_rate.h"
#include "frame_steps.h"

#include "../editor/dialogue_writer.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

namespace {

// What the menu's commands need.
struct Timing {
    EditorMemory &memory;
    PlayerLink &player;
};

using Entry = ui::MenuEntry<Timing>;

bool attached(const Timing &c) { return c.player.attached(); }

// A player that gives no time (it quit) leaves the line alone, and says so.
// A paused player reports the shown frame's exact time, which rounded to the
// nearest hundredth could fall after the frame: the frame's own written time
// is taken where the rate is known.
bool setTime(const Timing &c, void (*write)(Timestamp))
{
    const auto t = c.player.attached() ? c.player.requirePosition() : std::nullopt;
    if (t) write(shownFrameTime(knownFrameRate(c.player, c.memory), *t));
    return true;
}

template <bool (*command)(const EditorMemory &, PlayerLink &)>
bool withCuts(Timing &c)
{
    return command(c.memory, c.player);
}

// A command that cannot be cancelled is done once chosen.
template <void (*command)()>
bool done(Timing &)
{
    command();
    return true;
}

template <void (*command)(EditorMemory &)>
bool doneWithMemory(Timing &c)
{
    command(c.memory);
    return true;
}

template <TimeField field, int steps>
bool frameStep(Timing &c)
{
    return stepFrameTime(c.memory, c.player, field, steps);
}

const Entry kTimingMenu[] = {
    {MSetStart, [](Timing &c) { return setTime(c, writeStartTime); }, attached},
    {MSetEnd, [](Timing &c) { return setTime(c, writeEndTime); }, attached},
    ui::menuSeparator<Timing>(),
    // A cancelled scope menu shows this menu again; the dialog asks the amount.
    {MShift, [](Timing &c) { return shiftTimes(c.memory, c.player); }},
    {MDuration,
     [](Timing &c) {
         changeDuration(c.memory, c.player);
         return true;
     }},
    ui::menuSeparator<Timing>(),
    {MSyncTwoLines, [](Timing &c) { return syncByTwoLines(c.memory, c.player); }},
    {MSnapToNext, doneWithMemory<snapToNextLine>},
    {MNextOverlap, done<goToNextOverlap>},
    {MReadingSpeed, doneWithMemory<showReadingSpeed>},
    {MNextTooFast, doneWithMemory<goToNextTooFast>},
    // Nothing to repeat before the first Shift of this editor.
    {MRepeatShift, [](Timing &c) { return repeatLastShift(c.memory, c.player); },
     [](const Timing &c) { return c.memory.lastShift.has_value(); }},
    ui::menuSeparator<Timing>(),
    {MStartFrameEarlier, frameStep<TimeField::Start, -1>},
    {MStartFrameLater, frameStep<TimeField::Start, 1>},
    {MEndFrameEarlier, frameStep<TimeField::End, -1>},
    {MEndFrameLater, frameStep<TimeField::End, 1>},
    {MSnapFrames, [](Timing &c) { return snapToFrames(c.memory, c.player); }},
    {MLoadKeyframes,
     [](Timing &c) {
         loadKeyframes(c.memory, c.player);
         return true;
     }},
    // A cancelled scope menu shows this menu again, as Shift's does.
    {MTimingPass, [](Timing &c) { return runTimingPass(c.memory, c.player); }},
    // A cancelled choice of the way shows this menu again.
    {MMakeKeyframes, [](Timing &c) { return makeKeyframes(c.memory, c.player); }},
    ui::menuSeparator<Timing>(),
    {MSnapToScene, withCuts<snapLineToScene>, attached},
    {MStartAtCutBefore, withCuts<startAtCutBefore>, attached},
    {MEndAtCutAfter, withCuts<endAtCutAfter>, attached},
    // A cancelled scope menu shows this menu again.
    {MSortByStart, [](Timing &) { return sortByStartTime(); }},
};

}  // namespace

bool runTimingItem(MessageId item, EditorMemory &memory, PlayerLink &player)
{
    Timing timing{memory, player};
    return ui::runItem<Timing>(kTimingMenu, item, timing);
}

bool showTimingMenu(EditorMemory &memory, PlayerLink &player)
{
    Timing timing{memory, player};
    return ui::runMenu<Timing>(MTimingTitle, help::Timing, ui::Window::TimingMenu, kTimingMenu,
                               timing);
}
