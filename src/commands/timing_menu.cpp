// The Timing menu: the player's position as the line's start or end, and the
// way to Shift and Duration.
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
    // A cancelled scope menu shows this menu again.
    {MShift, [](EditorContext &c) { return c.shiftTimes(); }},
    {MDuration,
     [](EditorContext &c) {
         c.changeDuration();
         return true;
     }},
};

}  // namespace

bool EditorContext::showTimingMenu()
{
    return ui::runMenu<EditorContext>(MTimingTitle, help::Timing, kTimingMenu, *this);
}
