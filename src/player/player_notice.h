// Telling the user why the player link cannot do what was asked.
#pragma once

#include "messages.h"

#include <initializer_list>

namespace player {

// A warning box titled with the plugin's name, one line per message, and OK.
void tellUser(std::initializer_list<MessageId> lines);

}  // namespace player
