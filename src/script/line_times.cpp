// Rewriting both time fields of a dialogue line into one new text.
#include "line_times.h"

#include "dialogue_line.h"
#include "script_text.h"

namespace {

template <typename Char>
void appendTime(Text<Char> &out, TextView<Char> old, Timestamp time)
{
    if (time < 0) {
        out.append(old);
        return;
    }
    out.append(TextView<Char>(LineTimeText<Char>(time)));
}

}  // namespace

template <typename Char>
std::basic_string<Char> withTimes(TextView<Char> line, Timestamp start, Timestamp end)
{
    if (!isDialogueLine(line)) return {};
    const std::size_t first = findComma(0, line), second = findComma(1, line),
                      third = findComma(2, line);
    if (second == line.size()) return {};
    // With no comma after it the end field does not read, and is only kept: the
    // start alone can still be written, as the field writers do.
    if (third == line.size() && end >= 0) return {};

    Text<Char> out;
    out.reserve(line.size() + 2 * kTimeTextLength);
    out.append(line.substr(0, first + 1));
    appendTime<Char>(out, line.substr(first + 1, second - first - 1), start);
    out += static_cast<Char>(',');
    if (third == line.size()) return out.append(line.substr(second + 1));
    appendTime<Char>(out, line.substr(second + 1, third - second - 1), end);
    out.append(line.substr(third));
    return out;
}

template <typename Char>
void overwriteTime(Text<Char> &line, int n, Timestamp time)
{
    Char *field = line.data() + findComma(n, TextView<Char>(line)) + 1;
    formatTime(lineTime(time), field, field + kTimeTextLength);
}

#define INSTANTIATE(Char)                                                    \
  template Text<Char> withTimes<Char>(TextView<Char>, Timestamp, Timestamp); \
  template void overwriteTime<Char>(Text<Char> &, int, Timestamp);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
