// Duration: changes the end time, and with it the duration, of the line under the cursor.
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../ui/ui.h"

void EditorContext::changeDuration()
{
    // Nothing here moves the cursor, so no position is saved or restored.
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    if (start < 0 || end < 0) return;
    if (end < start) {  // no duration to show: say why, and change nothing
        ui::showMessage(ui::MessageKind::Warning, help::Duration,
                        {msg(MErrorTitle), msg(MEndBeforeStart)});
        return;
    }

    // The first box shows the end and the second the duration, so one shift
    // moves both.
    TimeDialog dialog({msg(MChangeBy), msg(MEndTime), end, msg(MDurationTime), end - start,
                       playerPosition(), help::Duration});
    if (!dialog.show()) return;
    // Not held at zero: a negative end is not written, and the line keeps its end.
    writeEndTime(end + dialog.shift);
}
