// Sync by two lines: the user gives the right start of one line, then of a
// second; every timed line of the block or the file is re-timed linearly so
// that both land where given. The first point waits in the editor's context.
#include "retime_line.h"
#include "scope_menu.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/two_point_sync.h"
#include "../ui/ui.h"

namespace {

constexpr const char *kSyncHistory = "Cuewright.Sync";

void refuse(MessageId reason)
{
    showNote(Note::Warning, msg(MSyncTitle), {msg(reason), msg(MSyncStartAgain)},
             help::SyncTwoLines);
}

}  // namespace

bool EditorContext::syncByTwoLines()
{
    PositionGuard guard;
    const int lineNumber = guard.saved.curLine;
    Timestamp oldStart = kNoTime;
    {
        const EditorLine line = currentEditor.getLine();
        if (isDialogueLine(line.view())) oldStart = readStartTime(line.view());
    }
    if (oldStart < 0) return true;  // nothing to stand on: no point taken

    // A second point that cannot pair with the first is refused before asking.
    if (syncFirstPoint && syncFirstPoint->line == lineNumber) {
        syncFirstPoint.reset();
        refuse(MSyncSameLine);
        return true;
    }
    if (syncFirstPoint && syncFirstPoint->oldStart == oldStart) {
        syncFirstPoint.reset();
        refuse(MSyncSameStart);
        return true;
    }

    const Timestamp player = playerPosition();
    const Timestamp newStart = askTime(player >= 0 ? player : oldStart,
                                       msg(syncFirstPoint ? MSyncSecondTitle : MSyncFirstTitle),
                                       msg(MSyncPrompt), kSyncHistory, help::SyncTwoLines);
    if (newStart < 0) return true;

    if (!syncFirstPoint) {
        syncFirstPoint = SyncPoint{lineNumber, oldStart, newStart};
        showNote(Note::Info, msg(MSyncTitle), {msg(MSyncFirstKept), msg(MSyncThenSecond)},
                 help::SyncTwoLines);
        return true;
    }
    const TwoPointSync sync{syncFirstPoint->oldStart, syncFirstPoint->newStart, oldStart, newStart};
    if (const TwoPointSync::Fault fault = sync.fault(); fault != TwoPointSync::Fault::None) {
        syncFirstPoint.reset();
        refuse(fault == TwoPointSync::Fault::SameStart ? MSyncSameStart : MSyncReversed);
        return true;
    }

    const ScopeItem scopes[] = {
        {Scope::Block, MShiftBlock, guard.saved.hasBlock()},
        {Scope::WholeFile, MShiftFile},
    };
    const std::optional<Scope> scope =
        chooseScope(msg(MSyncScopeTitle), help::SyncTwoLines, scopes);
    if (!scope) return false;  // the first point still waits
    syncFirstPoint.reset();
    currentEditor.findLine(firstLineOf(*scope, guard.saved), -1,
                           retimeLine(sync, *scope == Scope::Block));
    return true;
}
