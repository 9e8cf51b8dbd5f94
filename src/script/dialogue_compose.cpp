// Composing a new dialogue line from the default one.
#include "dialogue_compose.h"

#include "dialogue_line.h"
#include "line_times.h"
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
    // The default line's times read, so each is written over in place.
    if (start >= 0) overwriteTime(line, 0, start);
    if (end >= 0) overwriteTime(line, 1, end);
    std::size_t open = 0, close = 0;
    fieldBounds<Char>(2, line, open, close);
    line.replace(open, close - open, style);
    line.reserve(line.size() + text.size());
    line += text;  // the default line ends with its ninth comma
    return line;
}

#define INSTANTIATE(Char)                                                             \
  template Text<Char> composeDialogueLine<Char>(Timestamp, Timestamp, TextView<Char>, \
                                                TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
