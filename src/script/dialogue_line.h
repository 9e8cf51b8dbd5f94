// The fields of a "Dialogue:" event line, read from a character range that is
// not terminated. Malformed text reads as -1 or an empty string, never an error.
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// The line from which new dialogue lines are made: 67 characters, nine commas.
inline constexpr std::string_view defaultDialogueLine =
    "Dialogue: Marked=0,0:00:00.00,0:00:00.00,*Default,,0000,0000,0000,,";

// The forced line break between the phrases of the text field.
inline constexpr std::string_view phraseBreak = "\\N";

bool isDialogueLine(std::string_view line);

// Position of comma n+1 in [first, last) (n = 0: the first comma), or last.
const char *findComma(int n, const char *first, const char *last);
// The same as an offset into line (line.size() when there are fewer commas).
std::size_t findComma(int n, std::string_view line);

Timestamp readStartTime(std::string_view line);
Timestamp readEndTime(std::string_view line);
std::string readStyle(std::string_view line);
