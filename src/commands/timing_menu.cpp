// The Timing menu: the player's position as the line's start or end, and the
// way to Shift and Duration.
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../plugin/menu_items.h"
#include "../script/dialogue_line.h"

namespace {

enum Entry { SetStart, SetEnd, Separator, Shift, Duration };

int chooseEntry(bool attached)
{
    const DWORD playerOnly = attached ? 0 : DWORD{MIF_DISABLE};
    MenuItemsEx items;
    items.add(msg(MSetStart), playerOnly);
    items.add(msg(MSetEnd), playerOnly);
    items.addSeparator();
    items.add(msg(MShift));
    items.add(msg(MDuration));
    return showMenu(msg(MTimingTitle), help::Timing, items);
}

}  // namespace

bool EditorContext::showTimingMenu()
{
    for (;;) {
        switch (chooseEntry(attached())) {
        case SetStart:
            // A player that gives no time (it quit) leaves the line alone, and says so.
            if (const auto t = attached() ? requirePlayerPosition() : std::nullopt) writeStartTime(*t);
            return true;
        case SetEnd:
            if (const auto t = attached() ? requirePlayerPosition() : std::nullopt) writeEndTime(*t);
            return true;
        case Shift:
            if (shiftTimes()) return true;
            break;  // its scope menu was cancelled: this menu again
        case Duration:
            changeDuration();
            return true;
        default:
            return false;
        }
    }
}
