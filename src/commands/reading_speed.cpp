// Reading speed: the line's characters per second, its duration, and the
// shortest duration at the limit the user reads at.
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/reading_speed.h"

#include <string>
#include <vector>

namespace {

constexpr const char *kLimitHistory = "Cuewright.ReadingSpeed";

}  // namespace

long long EditorContext::askSpeedLimit(const HostChar *title, const char *topic)
{
    const long long limit = askHundredths(speedLimit.value_or(kDefaultSpeedLimit), title,
                                          msg(MSpeedPrompt), kLimitHistory, topic);
    if (limit == 0)
        showNote(Note::Warning, title, {msg(MNotANumber)}, topic);  // nothing is read at 0
    if (limit <= 0) return -1;
    speedLimit = limit;
    return limit;
}

void EditorContext::showReadingSpeed()
{
    Timestamp start = kNoTime, end = kNoTime;
    int characters = 0;
    {
        const EditorLine line = currentEditor.getLine();
        start = readStartTime(line.view());
        end = readEndTime(line.view());
        characters = readableLength(dialogueText(line.view()));
    }
    if (start < 0 || end < 0) return;
    const long long limit = askSpeedLimit(msg(MSpeedTitle), help::ReadingSpeed);
    if (limit < 0) return;

    // A line with no time on screen has no speed; it shows that in their place.
    const Timestamp duration = end - start;
    HostString length = msg(MSpeedNoTime), speed;
    if (duration > 0) {
        length = fillIn(msg(MSpeedDuration), {hostText(formatHundredths(duration / kHundredth))});
        speed =
            fillIn(msg(MSpeedRate), {hostText(formatTenths(speedTenths(characters, duration)))});
    }
    const HostString counted =
        fillIn(msg(MSpeedCharacters), {hostText(std::to_string(characters))});
    const HostString shortest =
        fillIn(msg(MSpeedShortest),
               {hostText(formatHundredths(limit)),
                hostText(formatHundredths(shortestDuration(characters, limit) / kHundredth))});

    const bool over = tooFast(characters, duration, limit);
    std::vector<HostText> lines{counted, length};
    if (!speed.empty()) lines.push_back(speed);
    lines.push_back(shortest);
    if (over) lines.push_back(msg(MSpeedOverLimit));
    showNote(over ? Note::Warning : Note::Info, msg(MSpeedTitle), lines, help::ReadingSpeed);
}
