// Reading speed: how many characters a line asks the viewer to read per second,
// the texts in any character type (script_text.h); the numbers it writes are ASCII.
// Speeds and limits are counted in hundredths of a character per second.
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// The text field of a dialogue line (after its ninth comma), or nothing.
template <typename Char>
std::basic_string_view<Char> dialogueText(std::basic_string_view<Char> line);
inline std::string_view dialogueText(std::string_view line) { return dialogueText<char>(line); }

// The characters a viewer reads: {...} override blocks left out, each \N one
// blank, a character beyond the basic plane one (two UTF-16 units). A { that is
// never closed is text.
template <typename Char>
int readableLength(std::basic_string_view<Char> text);
inline int readableLength(std::string_view text) { return readableLength<char>(text); }

// Over the limit: more than limit characters per second, or text with no time
// on screen (duration <= 0). Empty text is never too fast.
bool tooFast(int characters, Timestamp duration, long long limitHundredths);

// The shortest duration that keeps characters at the limit, rounded up to a hundredth.
Timestamp shortestDuration(int characters, long long limitHundredths);

// Characters per second in tenths, rounded (a half up); needs duration > 0.
long long speedTenths(int characters, Timestamp duration);

// A non-negative decimal with at most four digits and two places ("15", "17.5",
// "0,25"; blanks around it allowed) in hundredths, or -1.
template <typename Char>
long long parseHundredths(std::basic_string_view<Char> text);
inline long long parseHundredths(std::string_view text) { return parseHundredths<char>(text); }
// Hundredths as the shortest such decimal: 1500 "15", 1750 "17.5", 25 "0.25".
std::string formatHundredths(long long value);
// Tenths with one place: 213 "21.3".
std::string formatTenths(long long value);
