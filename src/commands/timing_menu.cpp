// The Timing menu: the player's position as the line's start or end, the way
// to Shift and Duration, and after them the timing tools.
#include "../editor/dialogue_writer.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/menu_table.h"

namespace {

using Entry = ui::MenuEntry<EditorContext>;

bool attached(const EditorContext &c) { return c.attached(); }

// A player that gives no time (it quit) leaves the line alone, and says so.
bool setTime(EditorContext &c, void (*write)(Timestamp))
{
    if (const auto t = c.attached() ? c.requirePlayerPosition() : std::nullopt) write(*t);
    return true;
}

const Entry kTimingMenu[] = {
    {MSetStart, [](EditorContext &c) { return setTime(c, writeStartTime); }, attached},
    {MSetEnd, [](EditorContext &c) { return setTime(c, writeEndTime); }, attached},
    ui::menuSeparator<EditorContext>(),
    // A cancelled scope menu shows this menu again; the dialog asks the amount.
    {MShift, [](EditorContext &c) { return c.shiftTimes(); }},
    {MDuration, ui::perform<&EditorContext::changeDuration>},
    ui::menuSeparator<EditorContext>(),
    {MSyncTwoLines, ui::perform<&EditorContext::syncByTwoLines>},
    {MSnapToNext, ui::perform<&EditorContext::snapToNextLine>},
    {MNextOverlap, ui::perform<&EditorContext::goToNextOverlap>},
    {MReadingSpeed, ui::perform<&EditorContext::showReadingSpeed>},
    {MNextTooFast, ui::perform<&EditorContext::goToNextTooFast>},
    // Nothing to repeat before the first Shift of this editor.
    {MRepeatShift, ui::perform<&EditorContext::repeatLastShift>,
     [](const EditorContext &c) { return c.lastShift.has_value(); }},
    {MLoadKeyframes, ui::perform<&EditorContext::loadKeyframes>},
    // A cancelled scope menu shows this menu again, as Shift's does.
    {MTimingPass, [](EditorContext &c) { return c.runTimingPass(); }},
};

}  // namespace

bool EditorContext::showTimingMenu()
{
    return ui::runMenu<EditorContext>(MTimingTitle, help::Timing, kTimingMenu, *this);
}
