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

