// Next line too fast: the cursor goes to the next line below it that asks
// for more characters per second than the limit.
#include "commands.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/reading_speed.h"

namespace {

// A timed dialogue line that asks for more characters per second than limit.
struct OverLimit {
    long long limit;

    bool operator()(const EditorLine &line) const
    {
        const auto [start, end] = readTimes(line.view());
        if (start < 0 || end < 0) return false;  // passed over: not timed dialogue
        return tooFast(readableLength(dialogueText(line.view())), end - start, limit);
    }
};

}  // namespace

void goToNextTooFast(EditorMemory &memory)
{
    // Asked once in the editor, so that the search goes on with one key;
    // Reading speed changes it.
    const long long limit = memory.speedLimit
                                ? *memory.speedLimit
                                : askSpeedLimit(memory, msg(MTooFastTitle), help::NextTooFast);
    if (limit < 0) return;
    const EditorState here = currentEditor.state();
    if (!currentEditor.findLine(here.curLine + 1, -1, OverLimit{limit}))
        ui::showMessage(ui::MessageKind::Info, msg(MTooFastTitle),
                        {fillIn(msg(MNoFastLine), {ascii<HostChar>(formatHundredths(limit))})},
                        help::NextTooFast);
}
