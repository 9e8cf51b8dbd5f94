// Shift: moves the start and end times of the current line, the selected
// block, the lines from the cursor on, or the whole file by one typed amount.
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../ui/ui.h"

namespace {

enum Scope { CurrentLine, Block, FromCursor, WholeFile, ScopeCount };

// Shifts the line the walk stands on; true ends the walk.
struct ShiftLine {
    Timestamp shift;
    bool blockOnly;

    bool operator()(const EditorLine &line) const
    {
        if (blockOnly && !line.selected()) return true;  // the block has ended
        if (!isDialogueLine(line.view())) return false;
        // Both are read first: the writers below replace the line's text.
        const Timestamp start = readStartTime(line.view());
        const Timestamp end = readEndTime(line.view());
        // Each is held at zero on its own, so a line shifted before zero loses length.
        writeTimes(line, start >= 0 ? floorAtZero(start + shift) : kNoTime,
                   end >= 0 ? floorAtZero(end + shift) : kNoTime);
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

// The scope menu, one item per scope in the order of Scope.
constexpr MessageId kScopeTexts[ScopeCount] = {MShiftLine, MShiftBlock, MShiftFromCursor, MShiftFile};

int chooseScope(bool lineUsable, bool blockPresent)
{
    ui::MenuItem items[ScopeCount];
    for (int scope = 0; scope < ScopeCount; ++scope) items[scope].text = msg(kScopeTexts[scope]);
    items[CurrentLine].disabled = !lineUsable;
    items[Block].disabled = !blockPresent;
    ui::MenuSetup menu;
    menu.title = msg(MShiftTitle);
    menu.helpTopic = help::Shift;
    menu.showsStates = true;
    return ui::showMenu(menu, items);
}

// The first line of the walk: the block's first line, the cursor line (-1) or the top.
int firstLineOf(int scope, const EditorState &saved)
{
    if (scope == Block) return saved.blockStartLine;
    if (scope == FromCursor) return -1;
    return 0;
}

}  // namespace

bool EditorContext::shiftTimes()
{
    PositionGuard guard;
    Timestamp start = kNoTime, end = kNoTime;
    {
        const EditorLine current = currentEditor.getLine();
        start = readStartTime(current.view());
        end = readEndTime(current.view());
    }
    const int scope = chooseScope(start >= 0 && end >= 0, guard.saved.hasBlock());
    if (scope < 0 || scope >= ScopeCount) return false;

    // The reference line, whose times the dialog shows beside the shift.
    const int first = firstLineOf(scope, guard.saved);
    if (scope != CurrentLine &&
        !currentEditor.findLine(first, -1, TimedLine{start, end, scope == Block}))
        return true;
    guard.restore();  // the dialog opens over the position at which the command began

    TimeDialog dialog({msg(MShiftBy), msg(MStartTime), start, msg(MEndTime), end, playerPosition(),
                       help::Shift});
    if (!dialog.show()) return true;

    const ShiftLine shiftLine{dialog.shift, scope == Block};
    if (scope == CurrentLine)
        shiftLine(currentEditor.getLine());  // the cursor is on that line again
    else
        currentEditor.findLine(first, -1, shiftLine);
    return true;
}
