// Asking the user for a time in the host's input box, pre-filled with a default.
#include "time_input.h"

#include "../plugin/host.h"

Timestamp inputTime(Timestamp defaultTime, const char *title, const char *prompt,
                    const char *historyName, const char *helpTopic)
{
    // Ten characters and a terminator: the box takes at most ten.
    char buffer[kTimeTextLength + 1];
    formatTime(defaultTime, buffer, buffer + kTimeTextLength);  // throws before any box
    buffer[kTimeTextLength] = 0;
    if (hostInfo.InputBox(title, prompt, historyName, buffer, buffer, sizeof buffer, helpTopic, 0) == 0)
        return defaultTime;
    // All ten positions whatever was typed: a shorter entry leaves its
    // terminator inside them and so does not parse.
    const Timestamp entered = parseTime(buffer, buffer + kTimeTextLength);
    return entered != kNoTime ? entered : defaultTime;
}
