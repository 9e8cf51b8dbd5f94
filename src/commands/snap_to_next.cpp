// Snap end to next line: the line's end becomes the next dialogue line's
// start less a typed gap, closing the gap or the overlap between the two.
#include "commands.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../editor/lasting_settings.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/line_times.h"

namespace {

constexpr const char *kGapHistory = "Cuewright.Gap";

// A dialogue line whose start reads; hands the start back.
struct StartingLine {
    Timestamp &start;
    bool operator()(const EditorLine &line) const
    {
        start = readStartTime(line.view());  // -1 for any line that is not dialogue
        return start >= 0;
    }
};

}  // namespace

void snapToNextLine(EditorMemory &memory)
{
    PositionGuard guard;
    const auto [start, end] = readTimes(currentEditor.getLine().view());
    if (start < 0 || end < 0) return;

    Timestamp nextStart = kNoTime;
    const bool found =
        currentEditor.findLine(guard.saved().curLine + 1, -1, StartingLine{nextStart});
    guard.restore();  // the boxes open over the line the command works on
    if (!found) {
        ui::showMessage(ui::MessageKind::Warning, msg(MSnapTitle), {msg(MNoNextLine)},
                        help::SnapToNext);
        return;
    }

    const long long gap = askHundredths(memory.snapGap, msg(MSnapTitle), msg(MSnapPrompt),
                                        kGapHistory, help::SnapToNext, ui::Window::SnapGapBox);
    if (gap < 0) return;
    if (gap != memory.snapGap) storeSnapGap(gap);
    memory.snapGap = gap;
    const Timestamp newEnd = nextStart - gap * kHundredth;
    if (newEnd <= start) {  // a line with no time on screen is no fix
        ui::showMessage(ui::MessageKind::Warning, msg(MSnapTitle), {msg(MSnapBeforeStart)},
                        help::SnapToNext);
        return;
    }

    const EditorLine line = currentEditor.getLine();
    const HostString updated = withTimes(line.view(), kNoTime, newEnd);
    if (!updated.empty()) currentEditor.setLine(line, updated);  // only when it changed
}
