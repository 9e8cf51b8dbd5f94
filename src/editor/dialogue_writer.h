// Writers of the dialogue line under the cursor: each rewrites the line in
// one host call, keeps its end-of-line mark, and sets
// currentEditor.redrawPending only when it writes.
#pragma once

#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <string_view>

void replaceField(int n, HostText text);
void writeStartTime(Timestamp time);  // nothing for a negative time
void writeEndTime(Timestamp time);
void replaceText(HostText text);

class EditorLine;
// Writes both times into the line a walk stands on, which need not be the
// cursor line (FAR 3's walks read lines by number), in one host call; a
// negative time leaves its field as it is.
void writeTimes(const EditorLine &line, Timestamp start, Timestamp end);
