// Composing a new dialogue line from the default one.
#include "dialogue_compose.h"

#include "dialogue_line.h"

namespace {

// Field n of line (0: the start time) as offsets: from just past comma n+1 to comma n+2.
void fieldBounds(int n, std::string_view line, std::size_t &open, std::size_t &close)
{
    open = findComma(n, line) + 1;
    close = line.find(',', open);
}

}  // namespace

std::string composeDialogueLine(Timestamp start, Timestamp end, std::string_view style,
                                std::string_view text)
{
    std::string line(defaultDialogueLine);
    std::size_t open = 0, close = 0;
    // The default line's times are exactly ten characters: writing one moves no comma.
    char time[kTimeTextLength];
    if (start >= 0) {
        fieldBounds(0, line, open, close);
        formatTime(start, time, time + kTimeTextLength);
        line.replace(open, close - open, time, sizeof time);
    }
    if (end >= 0) {
        fieldBounds(1, line, open, close);
        formatTime(end, time, time + kTimeTextLength);
        line.replace(open, close - open, time, sizeof time);
    }
    fieldBounds(2, line, open, close);
    line.replace(open, close - open, style);
    line.reserve(line.size() + text.size());
    line += text;  // the default line ends with its ninth comma
    return line;
}
