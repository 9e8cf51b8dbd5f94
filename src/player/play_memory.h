// What an editor keeps for its Play menu between commands.
#pragma once

#include "../script/timestamp.h"

#include <optional>

struct PlayMemory {
    static constexpr long long kDefaultLeadMs = 500;
    std::optional<long long> leadMs;  // typed once, then kept

    long long lead() const { return leadMs.value_or(kDefaultLeadMs); }
};
