// Shift: moves the start and end times of the current line, the selected
// block, the lines from the cursor on, or the whole file by one typed amount.
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"
#include "../ui/ui.h"

#include <functional>
#include <string>

namespace {

enum Scope { CurrentLine, Block, FromCursor, WholeFile, ScopeCount };

// Shifts the line the walk stands on; true ends the walk. Each line is read
// once and written once, both times together: one undo record per line, and
// the text is built in one buffer that the whole command reuses.
struct ShiftLine {
    Timestamp shift;
    bool blockOnly;
    HostString text;

    bool operator()(const EditorLine &line)
    {
        if (blockOnly && !line.selected()) return true;  // the block has ended
        const HostText old = line.view();
        if (!isDialogueLine(old)) return false;
        const Timestamp start = readStartTime(old);
        const Timestamp end = readEndTime(old);
        if (start < 0 && end < 0) return false;
        // A time that reads is exactly ten characters, so writing one moves no comma.
        text.assign(old);
        // Each is held at zero on its own, so a line shifted before zero loses length.
        if (start >= 0) writeTime(0, floorAtZero(start + shift));
        if (end >= 0) writeTime(1, floorAtZero(end + shift));
        if (text == old) return false;  // held at zero already: no write, no undo record
        line.setText(text);
        currentEditor.redrawPending = true;
        return false;
    }

    // Overwrites time field n of text, which holds a valid time there.
    void writeTime(int n, Timestamp time)
    {
        HostChar *field = text.data() + findComma(n, text) + 1;
        formatTime(time, field, field + kTimeTextLength);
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
constexpr MessageId kScopeTexts[ScopeCount] = {MShiftLine, MShiftBlock, MShiftFromCursor,
                                               MShiftFile};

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

bool EditorContext::shiftTimes(std::optional<Timestamp> amount)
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

    if (!amount) {
        TimeDialog dialog({msg(MShiftBy), msg(MStartTime), start, msg(MEndTime), end,
                           playerPosition(), help::Shift});
        if (!dialog.show()) return true;
        amount = lastShift = dialog.shift;
    }

    ShiftLine shiftLine{*amount, scope == Block, {}};
    if (scope == CurrentLine)
        shiftLine(currentEditor.getLine());  // the cursor is on that line again
    else
        currentEditor.findLine(first, -1, std::ref(shiftLine));
    return true;
}
