// The Timing menu: the player's position as the line's start or end, the way
// to Shift and Duration, and after them the timing tools.
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../plugin/menu_items.h"
#include "../script/dialogue_line.h"

namespace {

// The tools come after the first items, which keep their numbers.
enum Entry {
    SetStart, SetEnd, Separator, Shift, Duration,
    ToolsSeparator, SyncTwoLines, SnapToNext, NextOverlap, ReadingSpeed, NextTooFast, RepeatShift
};

int chooseEntry(bool attached, bool shifted)
{
    const DWORD playerOnly = attached ? 0 : DWORD{MIF_DISABLE};
    MenuItemsEx items;
    items.add(msg(MSetStart), playerOnly);
    items.add(msg(MSetEnd), playerOnly);
    items.addSeparator();
    items.add(msg(MShift));
    items.add(msg(MDuration));
    items.addSeparator();
    items.add(msg(MSyncTwoLines));
    items.add(msg(MSnapToNext));
    items.add(msg(MNextOverlap));
    items.add(msg(MReadingSpeed));
    items.add(msg(MNextTooFast));
    items.add(msg(MRepeatShift), shifted ? 0 : DWORD{MIF_DISABLE});  // nothing to repeat yet
    return showMenu(msg(MTimingTitle), help::Timing, items);
}

}  // namespace

bool EditorContext::showTimingMenu()
{
    for (;;) {
        switch (chooseEntry(attached(), lastShift.has_value())) {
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
        case SyncTwoLines:
            if (syncByTwoLines()) return true;
            break;  // its scope menu was cancelled
        case SnapToNext:
            snapToNextLine();
            return true;
        case NextOverlap:
            goToNextOverlap();
            return true;
        case ReadingSpeed:
            showReadingSpeed();
            return true;
        case NextTooFast:
            goToNextTooFast();
            return true;
        case RepeatShift:
            if (repeatLastShift()) return true;
            break;
        default:
            return false;
        }
    }
}
