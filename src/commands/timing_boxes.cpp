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
std::optional<HostString> askText(HostText prefill, int maxLength, const HostChar *title,
                                   const HostChar *prompt, const char *history, const char *topic)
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

Timestamp askTime(Timestamp prefill, const HostChar *title, const HostChar *prompt, const char *history,
                  const char *topic)
{
    HostChar text[kTimeTextLength];
    formatTime(prefill, text, text + kTimeTextLength);
    const std::optional<HostString> entry =
        askText(HostText(text, kTimeTextLength), kTimeTextLength, title, prompt, history, topic);
    if (!entry) return kNoTime;
    const Timestamp time = parseTime(HostText(*entry));
    if (time == kNoTime) showNote(Note::Warning, title, {msg(MNotATime)}, topic);
    return time;
}

long long askHundredths(long long prefill, const HostChar *title, const HostChar *prompt,
                        const char *history, const char *topic)
{
    const std::optional<HostString> entry =
        askText(hostText(formatHundredths(prefill)), kFigureBoxLength, title, prompt, history, topic);
    if (!entry) return -1;
    const long long value = parseHundredths(HostText(*entry));
    if (value < 0) showNote(Note::Warning, title, {msg(MNotANumber)}, topic);
    return value;
}

void showNote(Note kind, const HostChar *title, std::span<const HostText> lines,
              const char *topic)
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
