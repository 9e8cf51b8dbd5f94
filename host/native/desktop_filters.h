// The filters a simulated graph enumerates: a renderer, and a source filter
// that reads the player's video file when it has one.
#pragma once

#include "desktop.h"

namespace sim {

// A new enumerator of player's filters, with one reference, the caller's.
IEnumFilters *enumerateFilters(std::shared_ptr<PlayerRecord> player);

}  // namespace sim
