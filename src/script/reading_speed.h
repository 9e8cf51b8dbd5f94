// Reading speed: how many characters a line asks the viewer to read per second.
// Speeds and limits are counted in hundredths of a character per second.
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// The text field of a dialogue line (after its ninth comma), or nothing.
std::string_view dialogueText(std::string_view line);

// The characters a viewer reads: {...} override blocks left out, each \N one
// blank. A { that is never closed is text.
int readableLength(std::string_view text);

// Over the limit: more than limit characters per second, or text with no time
// on screen (duration <= 0). Empty text is never too fast.
bool tooFast(int characters, Timestamp duration, long long limitHundredths);

// The shortest duration that keeps characters at the limit, rounded up to a hundredth.
Timestamp shortestDuration(int characters, long long limitHundredths);

// Characters per second in tenths, rounded (a half up); needs duration > 0.
long long speedTenths(int characters, Timestamp duration);

// A non-negative decimal with at most four digits and two places ("15", "17.5",
// "0,25"; blanks around it allowed) in hundredths, or -1.
long long parseHundredths(std::string_view text);
// Hundredths as the shortest such decimal: 1500 "15", 1750 "17.5", 25 "0.25".
std::string formatHundredths(long long value);
// Tenths with one place: 213 "21.3".
std::string formatTenths(long long value);
