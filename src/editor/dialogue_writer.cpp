// Writing a field of the dialogue line under the cursor: one host call that sets
// the line, keeping its end-of-line mark.
#include "dialogue_writer.h"

#include "current_editor.h"

#include "../script/dialogue_line.h"

#include <string>

namespace {

void writeLine(const EditorLine &line, const std::string &text)
{
    line.setText(text);
    currentEditor.redrawPending = true;
}

void writeTimeField(int n, Timestamp time)
{
    if (time < 0) return;  // no time: the field stays as it is
    char text[kTimeTextLength];
    formatTime(time, text, text + kTimeTextLength);
    replaceField(n, {text, sizeof text});
}

}  // namespace

void replaceField(int n, std::string_view text)
{
    const EditorLine line = currentEditor.getLine();
    const std::string_view old = line.view();
    if (old.empty() || !isDialogueLine(old)) return;
    const std::size_t open = findComma(n, old);
    if (open == old.size()) return;
    const std::size_t close = old.find(',', open + 1);
    if (close == std::string_view::npos) return;

    std::string updated;
    updated.reserve(old.size() - (close - open - 1) + text.size());
    updated.append(old.substr(0, open + 1)).append(text).append(old.substr(close));
    writeLine(line, updated);
}

void writeStartTime(Timestamp time) { writeTimeField(0, time); }

void writeEndTime(Timestamp time) { writeTimeField(1, time); }

void replaceText(std::string_view text)
{
    const EditorLine line = currentEditor.getLine();
    const std::string_view old = line.view();
    if (old.empty() || !isDialogueLine(old)) return;
    const std::size_t textStart = findComma(8, old);
    if (textStart == old.size()) return;

    std::string updated;
    updated.reserve(textStart + 1 + text.size());
    updated.append(old.substr(0, textStart + 1)).append(text);
    writeLine(line, updated);
}
