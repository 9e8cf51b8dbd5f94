// Duration: changes the end time, and with it the duration, of the line under the cursor.
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"

void EditorContext::changeDuration()
{
    PositionGuard guard;
    Timestamp start = kNoTime, end = kNoTime;
    {
        const EditorLine line = currentEditor.getLine();
        start = readStartTime(line.view());
        end = readEndTime(line.view());
    }
    if (start < 0 || end < 0) return;
    if (end < start) {  // no duration to show: say why, and change nothing
        const char *items[] = {msg(MErrorTitle), msg(MEndBeforeStart)};
        hostInfo.Message(hostInfo.ModuleNumber, FMSG_WARNING | FMSG_MB_OK, help::Duration, items, 2, 0);
        return;
    }

    // The first box shows the end and the second the duration, so one shift
    // moves both.
    timeDialog.prepare(msg(MChangeBy), msg(MEndTime), end, msg(MDurationTime), end - start,
                       playerPosition(), help::Duration);
    if (!timeDialog.show()) return;
    // Not held at zero: a negative end is not written, and the line keeps its end.
    writeEndTime(end + timeDialog.shift);
}
