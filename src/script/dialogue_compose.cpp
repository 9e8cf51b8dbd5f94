// Composing a new dialogue line from the default one.
#include "dialogue_compose.h"

#include "dialogue_line.h"
#include "script_text.h"

namespace {

// Field n of line (0: the start time) as offsets: from just past comma n+1 to comma n+2.
template <typename Char>
void fieldBounds(int n, TextView<Char> line, std::size_t &open, std::size_t &close)
{
    open = findComma(n, line) + 1;
    close = line.find(',', open);
}

}  // namespace

template <typename Char>
std::basic_string<Char> composeDialogueLine(Timestamp start, Timestamp end, TextView<Char> style,
                                            TextView<Char> text)
{
    Text<Char> line = ascii<Char>(defaultDialogueLine);
    std::size_t open = 0, close = 0;
    // The default line's times are exactly ten characters: writing one moves no comma.
    Char time[kTimeTextLength];
    if (start >= 0) {
        fieldBounds<Char>(0, line, open, close);
        formatTime(start, time, time + kTimeTextLength);
        line.replace(open, close - open, time, kTimeTextLength);
    }
    if (end >= 0) {
        fieldBounds<Char>(1, line, open, close);
        formatTime(end, time, time + kTimeTextLength);
        line.replace(open, close - open, time, kTimeTextLength);
    }
    fieldBounds<Char>(2, line, open, close);
    line.replace(open, close - open, style);
    line.reserve(line.size() + text.size());
    line += text;  // the default line ends with its ninth comma
    return line;
}

#define INSTANTIATE(Char) \
    template Text<Char> composeDialogueLine<Char>(Timestamp, Timestamp, TextView<Char>, TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
