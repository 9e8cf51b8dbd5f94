// Shift: moves the start and end times of the current line, the selected
// block, the lines from the cursor on, or the whole file by one typed amount.
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../plugin/menu_items.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"

namespace {

enum Scope { CurrentLine, Block, FromCursor, WholeFile, ScopeCount };

// Shifts the line the walk stands on; true ends the walk.
struct ShiftLine {
    Timestamp shift;
    bool blockOnly;

    bool operator()(const EditorLine &line) const
    {
        if (blockOnly && !line.selected()) return true;  // the block has ended
        const std::string_view old = line.view();
        if (!isDialogueLine(old)) return false;
        const Timestamp start = readStartTime(old);
        const Timestamp end = readEndTime(old);
        if (start < 0 && end < 0) return false;
        // Each is held at zero on its own, so a line shifted before zero loses length.
        // Both go into one new text: the line is written once, and not at all unchanged.
        const std::string updated = withTimes(old, start < 0 ? kNoTime : floorAtZero(start + shift),
                                              end < 0 ? kNoTime : floorAtZero(end + shift));
        if (!updated.empty() && updated != old) {
            line.setText(updated);
            currentEditor.redrawPending = true;
        }
        return false;
    }

    static Timestamp floorAtZero(Timestamp t) { return t < 0 ? 0 : t; }
};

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

int chooseScope(bool lineUsable, bool blockPresent)
{
    const DWORD disabled = MIF_DISABLE;
    MenuItemsEx items;
    items.add(msg(MShiftLine), lineUsable ? 0 : disabled);
    items.add(msg(MShiftBlock), blockPresent ? 0 : disabled);
    items.add(msg(MShiftFromCursor));
    items.add(msg(MShiftFile));
    return showMenu(msg(MShiftTitle), help::Shift, items);
}

// The first line of the walk: the block's first line, the cursor line (-1) or the top.
int firstLineOf(int scope, const EditorInfo &saved)
{
    if (scope == Block) return saved.BlockStartLine;
    if (scope == FromCursor) return -1;
    return 0;
}

}  // namespace

bool EditorContext::shiftTimes(std::optional<Timestamp> amount)
{
    PositionGuard guard;
    Timestamp start = kNoTime, end = kNoTime;
    {
        const EditorLine current = currentEditor.getLine();
        start = readStartTime(current.view());
        end = readEndTime(current.view());
    }
    const int scope = chooseScope(start >= 0 && end >= 0, guard.saved.BlockType != 0);
    if (scope < 0 || scope >= ScopeCount) return false;

    // The reference line, whose times the dialog shows beside the shift.
    const int first = firstLineOf(scope, guard.saved);
    if (scope != CurrentLine &&
        !currentEditor.findLine(first, -1, TimedLine{start, end, scope == Block}))
        return true;
    guard.restore();  // the dialog opens over the position at which the command began

    if (!amount) {
        timeDialog.prepare(msg(MShiftBy), msg(MStartTime), start, msg(MEndTime), end,
                           playerPosition(), help::Shift);
        if (!timeDialog.show()) return true;
        amount = lastShift = timeDialog.shift;
    }

    const ShiftLine shiftLine{*amount, scope == Block};
    if (scope == CurrentLine)
        shiftLine(currentEditor.getLine());  // the cursor is on that line again
    else
        currentEditor.findLine(first, -1, shiftLine);
    return true;
}
