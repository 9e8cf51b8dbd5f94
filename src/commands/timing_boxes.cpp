// The typed figure of the timing tools, and messages with values filled in.
// Entries are read by their own length, so a short entry is refused rather
// than read past its end.
#include "timing_boxes.h"

#include "../script/reading_speed.h"

#include <optional>

namespace {

constexpr int kFigureBoxLength = 15;  // any limit or gap, with room to spare

}  // namespace

long long askHundredths(long long prefill, const HostChar *title, const HostChar *prompt,
                        const char *history, const char *topic, ui::Window window)
{
    const HostString shown = ascii<HostChar>(formatHundredths(prefill));
    const std::optional<HostString> entry = ui::inputBox({.title = title,
                                                          .prompt = prompt,
                                                          .history = history,
                                                          .helpTopic = topic,
                                                          .prefill = shown,
                                                          .maxLength = kFigureBoxLength,
                                                          .window = window});
    if (!entry) return -1;
    const long long value = parseHundredths(HostText(*entry));
    if (value < 0) ui::showMessage(ui::MessageKind::Warning, title, {msg(MNotANumber)}, topic);
    return value;
}

HostString fillIn(const HostChar *format, std::initializer_list<HostText> values)
{
    const HostString slot = ascii<HostChar>("%s");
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
