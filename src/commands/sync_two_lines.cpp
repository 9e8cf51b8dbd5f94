// Sync by two lines: the user gives the right start of one line, then of a
// second; every timed line of the block or the file is re-timed linearly so
// that both land where given. The first point waits in the editor's memory.
#include "commands.h"
#include "frame_rate.h"
#include "retime_line.h"
#include "scope_menu.h"

#include "../editor/current_editor.h"
#include "../ui/help_topics.h"
#include "../ui/time_input.h"
#include "../script/dialogue_line.h"
#include "../script/two_point_sync.h"
#include "../ui/ui.h"

namespace {

constexpr const char *kSyncHistory = "Cuewright.Sync";

void refuse(MessageId reason)
{
    ui::showMessage(ui::MessageKind::Warning, msg(MSyncTitle), {msg(reason), msg(MSyncStartAgain)},
                    help::SyncTwoLines);
}

// The right start, typed; kNoTime on Esc, and after a note for an entry that
// is not a whole time.
Timestamp askStart(Timestamp prefill, MessageId title)
{
    const std::optional<Timestamp> typed =
        askTime(prefill, msg(title), msg(MSyncPrompt), kSyncHistory, help::SyncTwoLines,
                ui::Window::SyncStartBox);
    if (!typed) return kNoTime;
    if (*typed == kNoTime)
        ui::showMessage(ui::MessageKind::Warning, msg(title), {msg(MNotATime)}, help::SyncTwoLines);
    return *typed;
}

}  // namespace

bool syncByTwoLines(EditorMemory &memory, PlayerLink &player)
{
    PositionGuard guard;
    const int lineNumber = guard.saved().curLine;
    Timestamp oldStart = kNoTime;
    {
        const EditorLine line = currentEditor.getLine();
        if (isDialogueLine(line.view())) oldStart = readStartTime(line.view());
    }
    if (oldStart < 0) return true;  // nothing to stand on: no point taken

    // A second point that cannot pair with the first is refused before asking.
    if (memory.syncFirstPoint && memory.syncFirstPoint->line == lineNumber) {
        memory.syncFirstPoint.reset();
        refuse(MSyncSameLine);
        return true;
    }
    if (memory.syncFirstPoint && memory.syncFirstPoint->oldStart == oldStart) {
        memory.syncFirstPoint.reset();
        refuse(MSyncSameStart);
        return true;
    }

    // The frame the player shows, as Set start takes it: the line's right start.
    const Timestamp now = shownPlayerTime(player, memory);
    const Timestamp newStart = askStart(now >= 0 ? now : oldStart,
                                        memory.syncFirstPoint ? MSyncSecondTitle : MSyncFirstTitle);
    if (newStart < 0) return true;

    if (!memory.syncFirstPoint) {
        memory.syncFirstPoint = EditorMemory::SyncPoint{lineNumber, oldStart, newStart};
        ui::showMessage(ui::MessageKind::Info, msg(MSyncTitle),
                        {msg(MSyncFirstKept), msg(MSyncThenSecond)}, help::SyncTwoLines);
        return true;
    }
    const TwoPointSync sync{memory.syncFirstPoint->oldStart, memory.syncFirstPoint->newStart,
                            oldStart, newStart};
    if (const TwoPointSync::Fault fault = sync.fault(); fault != TwoPointSync::Fault::None) {
        memory.syncFirstPoint.reset();
        refuse(fault == TwoPointSync::Fault::SameStart ? MSyncSameStart : MSyncReversed);
        return true;
    }

    const ScopeItem scopes[] = {
        {Scope::Block, MShiftBlock, guard.saved().hasBlock()},
        {Scope::WholeFile, MShiftFile},
    };
    const std::optional<Scope> scope =
        chooseScope(msg(MSyncScopeTitle), help::SyncTwoLines, ui::Window::SyncScopeMenu, scopes);
    if (!scope) return false;  // the first point still waits
    memory.syncFirstPoint.reset();
    currentEditor.findLine(firstLineOf(*scope, guard.saved()), -1,
                           retimeLine(sync, *scope == Scope::Block));
    return true;
}
