// Writers of the dialogue line under the cursor: each rewrites the line in
// one host call and keeps its end-of-line mark.
#pragma once

#include "../platform/host_text.h"
#include "../script/timestamp.h"

#include <string_view>

// Field n (0: the start time) becomes text, as it is; nothing unless the line
// is a dialogue line with the field's closing comma.
void replaceField(int n, HostText text);
void writeStartTime(Timestamp time);  // nothing for a negative time
void writeEndTime(Timestamp time);
