// Writing a field of the dialogue line under the cursor: one host call that sets
// the line, keeping its end-of-line mark.
#include "dialogue_writer.h"

#include "current_editor.h"

#include "../script/dialogue_line.h"

#include <string>

namespace {

// The line with field n replaced by text; false when the line is not a
// dialogue line or lacks the field's closing comma.
bool replacedField(HostText old, int n, HostText text, HostString &updated)
{
    if (old.empty() || !isDialogueLine(old)) return false;
    const std::size_t open = findComma(n, old);
    if (open == old.size()) return false;
    const std::size_t close = old.find(',', open + 1);
    if (close == HostText::npos) return false;
    updated.clear();
    updated.reserve(old.size() - (close - open - 1) + text.size());
    updated.append(old.substr(0, open + 1)).append(text).append(old.substr(close));
    return true;
}

void writeTimeField(int n, Timestamp time)
{
    if (time < 0) return;  // no time: the field stays as it is
    replaceField(n, LineTimeText<HostChar>(time));
}

}  // namespace

void replaceField(int n, HostText text)
{
    const EditorLine line = currentEditor.getLine();
    HostString updated;
    if (replacedField(line.view(), n, text, updated)) currentEditor.setLine(line, updated);
}

void writeStartTime(Timestamp time) { writeTimeField(0, time); }

void writeEndTime(Timestamp time) { writeTimeField(1, time); }
