// The one way to ask the user for a time: the host's input box.
#pragma once

#include "window.h"

#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <optional>

// Shows the input box pre-filled with prefill's ten characters and taking ten;
// throws for a negative prefill before any box. The entered time, kNoTime for
// an entry that is not a time, nothing on Esc. helpTopic is a bare topic name.
std::optional<Timestamp> askTime(Timestamp prefill, const HostChar *title, const HostChar *prompt,
                                 const char *historyName, const char *helpTopic, ui::Window window);
