// The dialogue-line tests that walks look for.
#include "line_predicates.h"

#include "../script/dialogue_line.h"

bool coversTime::operator()(const EditorLine &line) const
{
    const HostText text = line.view();
    if (!isDialogueLine(text)) return false;
    const Timestamp start = readStartTime(text);
    const Timestamp end = readEndTime(text);
    if (start == kNoTime || end == kNoTime) return false;
    return start <= t && t < end;
}

bool startsAfter::operator()(const EditorLine &line) const
{
    const HostText text = line.view();
    if (!isDialogueLine(text)) return false;
    const Timestamp start = readStartTime(text);
    const Timestamp end = readEndTime(text);
    // The end is not compared, but a line without one is not a timed line.
    if (start == kNoTime || end == kNoTime) return false;
    return t < start;
}
