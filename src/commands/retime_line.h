// The walk step that Shift and Sync by two lines share: each time of a
// dialogue line that reads goes through one mapping, and the line is written
// once if it changed.
#pragma once

#include "../editor/current_editor.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"

// Re-times the line the walk stands on; true ends the walk (at the end of the
// block, for blockOnly). Each line is read once and written once, both times
// together: one undo record per line, and the text is built in one buffer
// that the whole walk reuses. A field that does not read stays as it is.
template <typename NewTime>
struct RetimeLine {
    NewTime newTime;  // Timestamp(Timestamp): never negative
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
        text.assign(old);
        if (start >= 0) overwriteTime(text, 0, newTime(start));
        if (end >= 0) overwriteTime(text, 1, newTime(end));
        currentEditor.setLine(line, text);  // only a changed line is written
        return false;
    }
};

template <typename NewTime>
RetimeLine<NewTime> retimeLine(NewTime newTime, bool blockOnly)
{
    return {newTime, blockOnly, {}};
}
