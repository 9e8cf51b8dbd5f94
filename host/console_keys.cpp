// The one hook both builds' console stand-ins ask.
#include "console_keys.h"

namespace consolekeys {

std::function<bool()> escapeWaiting;

}  // namespace consolekeys
