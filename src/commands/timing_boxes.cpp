// Input boxes and notes of the timing tools. Entries are read by their own
// length, so a short entry is refused rather than read past its end.
#include "timing_boxes.h"

#include "../plugin/host.h"
#include "../script/reading_speed.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kFigureBoxLength = 16;  // any limit or gap, with room to spare

// Shows the box over buffer (pre-filled and terminated); the entry, or nothing on Esc.
bool askText(char *buffer, int size, const char *title, const char *prompt, const char *history,
             const char *topic, std::string_view &entry)
{
    const std::string helpTopic = moduleHelpTopic(topic);
    if (hostInfo.InputBox(title, prompt, history, buffer, buffer, size, helpTopic.c_str(), 0) == 0)
        return false;
    entry = {buffer, strnlen(buffer, static_cast<std::size_t>(size))};
    return true;
}

}  // namespace

std::string moduleHelpTopic(const char *topic)
{
    const std::size_t length = strnlen(hostInfo.ModuleName, sizeof hostInfo.ModuleName);
    std::string text = "<";
    text.append(hostInfo.ModuleName, length).append(">").append(topic);
    return text;
}

Timestamp askTime(Timestamp prefill, const char *title, const char *prompt, const char *history,
                  const char *topic)
{
    char buffer[kTimeTextLength + 1];
    formatTime(prefill, buffer, buffer + kTimeTextLength);
    buffer[kTimeTextLength] = 0;
    std::string_view entry;
    if (!askText(buffer, sizeof buffer, title, prompt, history, topic, entry)) return kNoTime;
    const Timestamp time = parseTime(entry);
    if (time == kNoTime) showNote(Note::Warning, title, {msg(MNotATime)}, topic);
    return time;
}

long long askHundredths(long long prefill, const char *title, const char *prompt, const char *history,
                        const char *topic)
{
    char buffer[kFigureBoxLength];
    const std::string text = formatHundredths(prefill);
    const std::size_t n = text.size() < sizeof buffer - 1 ? text.size() : sizeof buffer - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    std::string_view entry;
    if (!askText(buffer, sizeof buffer, title, prompt, history, topic, entry)) return -1;
    const long long value = parseHundredths(entry);
    if (value < 0) showNote(Note::Warning, title, {msg(MNotANumber)}, topic);
    return value;
}

void showNote(Note kind, const char *title, std::span<const std::string_view> lines,
              const char *topic)
{
    // The host wants terminated items; the lines may be views into other text.
    std::vector<std::string> texts{std::string(title)};
    for (std::string_view line : lines) texts.emplace_back(line);
    std::vector<const char *> items;
    for (const std::string &text : texts) items.push_back(text.c_str());
    const DWORD flags = FMSG_MB_OK | (kind == Note::Warning ? DWORD{FMSG_WARNING} : 0);
    hostInfo.Message(hostInfo.ModuleNumber, flags, topic, items.data(), static_cast<int>(items.size()), 0);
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
