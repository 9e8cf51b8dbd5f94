// Input boxes and notes of the timing tools. Entries are read by their own
// length, so a short entry is refused rather than read past its end; a time
// is typed in the UI's own time box (ui/time_input.h).
#include "timing_boxes.h"

#include "../script/reading_speed.h"
#include "../ui/time_input.h"
#include "../ui/ui.h"

#include <optional>
#include <vector>

namespace {

constexpr int kFigureBoxLength = 15;  // any limit or gap, with room to spare

}  // namespace

Timestamp askTime(Timestamp prefill, const HostChar *title, const HostChar *prompt,
                  const char *history, const char *topic)
{
    const std::optional<Timestamp> time = enterTime(prefill, title, prompt, history, topic);
    if (!time) return kNoTime;
    if (*time == kNoTime) showNote(Note::Warning, title, {msg(MNotATime)}, topic);
    return *time;
}

long long askHundredths(long long prefill, const HostChar *title, const HostChar *prompt,
                        const char *history, const char *topic)
{
    const HostString shown = hostText(formatHundredths(prefill));
    const std::optional<HostString> entry = ui::inputBox({.title = title,
                                                          .prompt = prompt,
                                                          .history = history,
                                                          .helpTopic = topic,
                                                          .prefill = shown,
                                                          .maxLength = kFigureBoxLength});
    if (!entry) return -1;
    const long long value = parseHundredths(HostText(*entry));
    if (value < 0) showNote(Note::Warning, title, {msg(MNotANumber)}, topic);
    return value;
}

void showNote(Note kind, const HostChar *title, std::span<const HostText> lines, const char *topic)
{
    std::vector<HostText> items{title};
    items.insert(items.end(), lines.begin(), lines.end());
    ui::showMessage(kind == Note::Warning ? ui::MessageKind::Warning : ui::MessageKind::Info, topic,
                    items);
}

HostString fillIn(const HostChar *format, std::initializer_list<HostText> values)
{
    const HostString slot = hostText("%s");
    const HostText text = format;
    HostString out;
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
