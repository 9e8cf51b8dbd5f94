// Telling the user why the player link cannot do what was asked.
#pragma once

#include "messages.h"

#include "../platform/host_text.h"

#include <initializer_list>
#include <span>

namespace player {

// A warning box titled with the plugin's name, one line per message, and OK.
void tellUser(std::initializer_list<MessageId> lines);
// The same with lines of text, some of which name the player.
void tellUser(std::span<const HostString> lines);

}  // namespace player
