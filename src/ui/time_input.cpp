// Asking the user for a time in the host's input box, pre-filled with a default.
#include "time_input.h"

#include "ui.h"

std::optional<Timestamp> askTime(Timestamp prefill, const HostChar *title, const HostChar *prompt,
                                 const char *historyName, const char *helpTopic, ui::Window window)
{
    const TimeText<HostChar> shown(prefill);  // throws before any box
    const std::optional<HostString> entry =
        ui::inputBox({.title = title,
                      .prompt = prompt,
                      .history = historyName,
                      .helpTopic = helpTopic,
                      .prefill = shown,
                      .maxLength = kTimeTextLength,  // the box takes at most ten
                      .window = window});
    if (!entry) return std::nullopt;
    // A shorter entry does not parse; a longer one, from a host that wrote
    // past the box's length, is cut to the ten the box keeps.
    return parseTime(HostText(*entry).substr(0, kTimeTextLength));
}
