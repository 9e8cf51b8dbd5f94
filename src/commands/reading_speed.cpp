// Reading speed: the line's characters per second, its duration, and the
// shortest duration at the limit the user reads at.
#include "commands.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../editor/lasting_settings.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/reading_speed.h"

#include <string>
#include <vector>

namespace {

constexpr const char *kLimitHistory = "Cuewright.ReadingSpeed";

}  // namespace

// Returns the accepted limit, in hundredths of a character per second, or -1 when there is none to
// work with. Only a limit above zero reaches the editor's memory and the stored setting, so a
// refused entry leaves both as they were.
long long askSpeedLimit(EditorMemory &memory, const HostChar *title, const char *topic)
{
    const long long limit =
        askHundredths(memory.speedLimit.value_or(kDefaultSpeedLimit), title, msg(MSpeedPrompt),
                      kLimitHistory, topic, ui::Window::SpeedLimitBox);
    // A negative answer ends the command without a box; zero is warned about first, then also
    // becomes -1.
    if (limit == 0)  // nothing is read at 0
        ui::showMessage(ui::MessageKind::Warning, title, {msg(MNotANumber)}, topic);
    if (limit <= 0) return -1;
    memory.speedLimit = limit;
    storeSpeedLimit(limit);
    return limit;
}

void showReadingSpeed(EditorMemory &memory)
{
    Timestamp start = kNoTime, end = kNoTime;
    int characters = 0;
    {
        // Only the two times and the count outlive this scope; the line itself is gone before the
        // box opens.
        const EditorLine line = currentEditor.getLine();
        start = readStartTime(line.view());
        end = readEndTime(line.view());
        characters = readableLength(dialogueText(line.view()));
    }
    if (start < 0 || end < 0) return;
    const long long limit = askSpeedLimit(memory, msg(MSpeedTitle), help::ReadingSpeed);
    if (limit < 0) return;

    // A line with no time on screen has no speed; it shows that in their place.
    const Timestamp duration = end - start;
    // An end at or before the start leaves speed empty, which keeps its row out of the box below.
    HostString length = msg(MSpeedNoTime), speed;
    if (duration > 0) {
        length =
            fillIn(msg(MSpeedDuration), {ascii<HostChar>(formatHundredths(duration / kHundredth))});
        speed = fillIn(msg(MSpeedRate),
                       {ascii<HostChar>(formatTenths(speedTenths(characters, duration)))});
    }
    const HostString counted =
        fillIn(msg(MSpeedCharacters), {ascii<HostChar>(std::to_string(characters))});
    const HostString shortest = fillIn(
        msg(MSpeedShortest),
        {ascii<HostChar>(formatHundredths(limit)),
         ascii<HostChar>(formatHundredths(shortestDuration(characters, limit) / kHundredth))});

    // Judged for a duration of zero or less too, as this stands outside the check above.
    const bool over = tooFast(characters, duration, limit);
    // The rows are views, so the strings behind them must live until the box closes.
    std::vector<HostText> lines{counted, length};
    if (!speed.empty()) lines.push_back(speed);
    lines.push_back(shortest);
    if (over) lines.push_back(msg(MSpeedOverLimit));
    ui::showMessage(over ? ui::MessageKind::Warning : ui::MessageKind::Info, msg(MSpeedTitle),
                    lines, help::ReadingSpeed);
}
