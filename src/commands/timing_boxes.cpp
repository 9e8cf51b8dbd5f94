// Input boxes and notes of the timing tools. Entries are read by their own
// length, so a short entry is refused rather than read past its end.
#include "timing_boxes.h"

#include "../script/reading_speed.h"
#include "../ui/ui.h"

#include <optional>
#include <vector>

namespace {

constexpr int kFigureBoxLength = 15;  // any limit or gap, with room to spare

// Shows the box pre-filled; the entry, or nothing on Esc.
std::optional<std::string> askText(std::string_view prefill, int maxLength, const char *title,
                                   const char *prompt, const char *history, const char *topic)
{
    ui::InputBoxSetup box;
    box.title = title;
    box.prompt = prompt;
    box.history = history;
    box.helpTopic = topic;
    box.prefill = prefill;
    box.maxLength = maxLength;
    return ui::inputBox(box);
}

}  // namespace

Timestamp askTime(Timestamp prefill, const char *title, const char *prompt, const char *history,
                  const char *topic)
{
    char text[kTimeTextLength];
    formatTime(prefill, text, text + kTimeTextLength);
    const std::optional<std::string> entry =
        askText({text, sizeof text}, kTimeTextLength, title, prompt, history, topic);
    if (!entry) return kNoTime;
    const Timestamp time = parseTime(*entry);
    if (time == kNoTime) showNote(Note::Warning, title, {msg(MNotATime)}, topic);
    return time;
}

long long askHundredths(long long prefill, const char *title, const char *prompt,
                        const char *history, const char *topic)
{
    const std::optional<std::string> entry =
        askText(formatHundredths(prefill), kFigureBoxLength, title, prompt, history, topic);
    if (!entry) return -1;
    const long long value = parseHundredths(*entry);
    if (value < 0) showNote(Note::Warning, title, {msg(MNotANumber)}, topic);
    return value;
}

void showNote(Note kind, const char *title, std::span<const std::string_view> lines,
              const char *topic)
{
    std::vector<std::string_view> items{title};
    items.insert(items.end(), lines.begin(), lines.end());
    ui::showMessage(kind == Note::Warning ? ui::MessageKind::Warning : ui::MessageKind::Info, topic,
                    items);
}

std::string fillIn(const char *format, std::initializer_list<std::string_view> values)
{
    constexpr std::string_view slot = "%s";
    const std::string_view text = format;
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, slot.size()) == slot && next != values.end()) {
            out.append(*next++);
            i += slot.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}
