// Next overlap: the cursor goes to the next line that starts before the
// dialogue line above it has ended.
#include "commands.h"

#include "../editor/current_editor.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"
#include "../script/dialogue_line.h"

namespace {

// Walks from the cursor line, which only gives the first end to compare with.
struct OverlapsPrevious {
    Timestamp previousEnd = kNoTime;

    bool operator()(const EditorLine &line)
    {
        const auto [start, end] = readTimes(line.view());
        if (start < 0 || end < 0) return false;  // passed over: not timed dialogue
        if (previousEnd >= 0 && start < previousEnd) return true;
        previousEnd = end;
        return false;
    }
};

}  // namespace

void goToNextOverlap()
{
    if (!currentEditor.findLine(-1, -1, OverlapsPrevious{}))
        ui::showMessage(ui::MessageKind::Info, msg(MOverlapTitle), {msg(MNoOverlap)},
                        help::NextOverlap);
}
