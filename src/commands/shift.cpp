// Shift: moves the start and end times of the current line, the selected
// block, the lines from the cursor on, or the whole file by one typed amount.
#include "commands.h"
#include "frame_rate.h"
#include "retime_line.h"
#include "scope_menu.h"
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../ui/ui.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

// Accepts a line with two valid times and hands them back through start and end.
struct TimedLine {
    Timestamp &start;
    Timestamp &end;
    bool selectedOnly;

    bool operator()(const EditorLine &line) const
    {
        start = readStartTime(line.view());
        end = readEndTime(line.view());
        return (!selectedOnly || line.selected()) && start >= 0 && end >= 0;
    }
};

}  // namespace

bool shiftTimes(EditorMemory &memory, PlayerLink &player, std::optional<Timestamp> amount)
{
    PositionGuard guard;
    // The cursor line's times; the reference line's, once the walk finds it.
    auto [start, end] = readTimes(currentEditor.getLine().view());
    const ScopeItem scopes[] = {
        {Scope::CurrentLine, MShiftLine, start >= 0 && end >= 0},
        {Scope::Block, MShiftBlock, guard.saved().hasBlock()},
        {Scope::FromCursor, MShiftFromCursor},
        {Scope::WholeFile, MShiftFile},
    };
    // Repeat last shift's menu, asking no amount, has its own help.
    const char *const helpTopic = amount ? help::RepeatShift : help::Shift;
    const std::optional<Scope> scope =
        chooseScope(msg(MShiftTitle), helpTopic, ui::Window::ShiftScopeMenu, scopes);
    if (!scope) return false;

    // The reference line, whose times the dialog shows beside the shift.
    const int first = firstLineOf(*scope, guard.saved());
    if (*scope != Scope::CurrentLine &&
        !currentEditor.findLine(first, -1, TimedLine{start, end, *scope == Scope::Block}))
        return true;
    guard.restore();  // the dialog opens over the position at which the command began

    if (!amount) {
        // Current starts the line on the frame the player shows, as Set start does.
        TimeDialog dialog({msg(MShiftBy), msg(MStartTime), start, msg(MEndTime), end,
                           shownPlayerTime(player, memory), help::Shift, MShift,
                           ui::Window::ShiftDialog});
        amount = dialog.show();
        if (!amount) return true;
        memory.lastShift = amount;
    }

    // Each time is held at zero on its own, so a line shifted before zero loses length.
    auto shiftLine =
        retimeLine([shift = *amount](Timestamp t) { return std::max<Timestamp>(t + shift, 0); },
                   *scope == Scope::Block);
    if (*scope == Scope::CurrentLine)
        shiftLine(currentEditor.getLine());  // the cursor is on that line again
    else
        currentEditor.findLine(first, -1, std::ref(shiftLine));
    return true;
}
