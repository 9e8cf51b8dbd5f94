// Duration: changes the end time, and with it the duration, of the line under the cursor.
#include "commands.h"
#include "frame_rate.h"
#include "time_dialog.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../script/dialogue_line.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

void changeDuration(const EditorMemory &memory, PlayerLink &player)
{
    // Nothing here moves the cursor, so no position is saved or restored.
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    if (start < 0 || end < 0) return;
    if (end < start) {  // no duration to show: say why, and change nothing
        ui::showMessage(ui::MessageKind::Warning, msg(MErrorTitle), {msg(MEndBeforeStart)},
                        help::Duration);
        return;
    }

    // The first box shows the end and the second the duration, so one shift
    // moves both. Current ends the line on the frame the player shows, as Set end does.
    TimeDialog dialog({msg(MChangeBy), msg(MEndTime), end, msg(MDurationTime), end - start,
                       shownPlayerTime(player, memory), help::Duration, MDuration, ui::Window::DurationDialog,
                       kLatestLineTime - start});
    const std::optional<Timestamp> shift = dialog.show();
    if (!shift) return;
    // Not held at zero: a negative end is not written, and the line keeps its end.
    writeEndTime(end + *shift);
}
