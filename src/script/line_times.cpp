// Rewriting both time fields of a dialogue line into one new text.
#include "line_times.h"

#include "dialogue_line.h"

namespace {

void appendTime(std::string &out, std::string_view old, Timestamp time)
{
    if (time < 0) {
        out.append(old);
        return;
    }
    char text[kTimeTextLength];
    formatTime(time, text, text + kTimeTextLength);
    out.append(text, sizeof text);
}

}  // namespace

std::string withTimes(std::string_view line, Timestamp start, Timestamp end)
{
    if (!isDialogueLine(line)) return {};
    const std::size_t first = findComma(0, line), second = findComma(1, line), third = findComma(2, line);
    if (third == line.size()) return {};

    std::string out;
    out.reserve(line.size() + 2 * kTimeTextLength);
    out.append(line.substr(0, first + 1));
    appendTime(out, line.substr(first + 1, second - first - 1), start);
    out += ',';
    appendTime(out, line.substr(second + 1, third - second - 1), end);
    out.append(line.substr(third));
    return out;
}
