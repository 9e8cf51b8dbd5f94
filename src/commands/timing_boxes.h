// The boxes the timing tools share: a typed time or figure, and notes.
#pragma once

#include "../script/timestamp.h"
#include "../ui/ui.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Asks for a time, the box pre-filled with prefill (>= 0). kNoTime on Esc, and
// after a note titled title for an entry that is not a whole time.
Timestamp askTime(Timestamp prefill, const HostChar *title, const HostChar *prompt,
                  const char *history, const char *topic);

// The same for a non-negative decimal, handed back in hundredths; -1 on Esc or
// after the note for an entry that is not such a number.
long long askHundredths(long long prefill, const HostChar *title, const HostChar *prompt,
                        const char *history, const char *topic);

// A box with an OK button: the title, then its lines. A warning says that the
// command refused and changed nothing.
enum class Note { Info, Warning };
void showNote(Note kind, const HostChar *title, std::span<const HostText> lines, const char *topic);
inline void showNote(Note kind, const HostChar *title, std::initializer_list<HostText> lines,
                     const char *topic)
{
    showNote(kind, title, std::span<const HostText>(lines.begin(), lines.size()), topic);
}

// A message of the language file with each %s replaced by the next value.
HostString fillIn(const HostChar *format, std::initializer_list<HostText> values);
