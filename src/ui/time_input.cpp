// Asking the user for a time in the host's input box, pre-filled with a default.
#include "time_input.h"

#include "ui.h"

Timestamp inputTime(Timestamp defaultTime, const HostChar *title, const HostChar *prompt,
                    const char *historyName, const char *helpTopic)
{
    HostChar text[kTimeTextLength];
    formatTime(defaultTime, text, text + kTimeTextLength);  // throws before any box
    ui::InputBoxSetup box;
    box.title = title;
    box.prompt = prompt;
    box.history = historyName;
    box.helpTopic = helpTopic;
    box.prefill = HostText(text, kTimeTextLength);
    box.maxLength = kTimeTextLength;  // the box takes at most ten
    const std::optional<HostString> entry = ui::inputBox(box);
    if (!entry) return defaultTime;
    // A shorter entry does not parse, a longer one is cut to the ten the box keeps.
    const Timestamp entered = parseTime(HostText(*entry).substr(0, kTimeTextLength));
    return entered != kNoTime ? entered : defaultTime;
}
