// Asking the user for a time in the host's input box.
#pragma once

#include "../script/timestamp.h"

// Shows the input box pre-filled with defaultTime; returns the entered time, or
// defaultTime on cancel or an entry that is not a time. Throws for a negative
// default. helpTopic is a bare topic name.
#include "../platform/host_text.h"

Timestamp inputTime(Timestamp defaultTime, const HostChar *title, const HostChar *prompt,
                    const char *historyName, const char *helpTopic);
