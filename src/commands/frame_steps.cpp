// Frame steps and Snap to frames. Both go by the editor's frame rate, asked
// only once the command has a time to move.
#include "frame_steps.h"

#include "frame_rate.h"
#include "retime_line.h"
#include "scope_menu.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../editor/position_guard.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/frames.h"

#include <functional>

namespace {

// The time text has one hour digit: a frame past its last time would be
// written as an early one, so such a time stays where it is.
constexpr Timestamp kPastLastText = 10 * kHour;

Timestamp onFrame(Timestamp moved, Timestamp old) { return moved < kPastLastText ? moved : old; }

Timestamp readField(TimeField field, HostText line)
{
    if (!isDialogueLine(line)) return kNoTime;
    return field == TimeField::Start ? readStartTime(line) : readEndTime(line);
}

}  // namespace

bool stepFrameTime(EditorMemory &memory, PlayerLink &player, TimeField field, int steps)
{
    if (readField(field, currentEditor.getLine().view()) < 0) return true;
    const std::optional<FrameRate> rate = frameRateFor(player, memory);
    if (!rate) return true;
    // Read again: the rate's box may have come between.
    const Timestamp time = readField(field, currentEditor.getLine().view());
    if (time < 0) return true;
    const Timestamp moved = onFrame(stepFrames(*rate, time, steps), time);
    if (field == TimeField::Start)
        writeStartTime(moved);
    else
        writeEndTime(moved);
    return true;
}

bool snapToFrames(EditorMemory &memory, PlayerLink &player)
{
    PositionGuard guard;
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    const ScopeItem scopes[] = {
        {Scope::CurrentLine, MShiftLine, start >= 0 || end >= 0},
        {Scope::Block, MShiftBlock, guard.saved().hasBlock()},
        {Scope::FromCursor, MShiftFromCursor},
        {Scope::WholeFile, MShiftFile},
    };
    const std::optional<Scope> scope = chooseScope(msg(MSnapFramesTitle), help::SnapToFrames,
                                                   ui::Window::SnapFramesScopeMenu, scopes);
    if (!scope) return false;
    const std::optional<FrameRate> rate = frameRateFor(player, memory);
    if (!rate) return true;

    auto snapLine = retimeLine([r = *rate](Timestamp t) { return onFrame(snapToFrame(r, t), t); },
                               *scope == Scope::Block);
    if (*scope == Scope::CurrentLine)
        snapLine(currentEditor.getLine());
    else
        currentEditor.findLine(firstLineOf(*scope, guard.saved()), -1, std::ref(snapLine));
    return true;
}
