// Reading the fields of a "Dialogue:" line. Every scan is bounded by the
// line's length: host text carries no terminator.
#include "dialogue_line.h"

#include <algorithm>

namespace {

constexpr std::string_view kDialoguePrefix = "Dialogue:";

// Field n (0: the start time) strictly between commas n+1 and n+2, or nothing
// when either comma is missing.
bool findField(int n, std::string_view line, std::string_view &field)
{
    if (!isDialogueLine(line)) return false;
    const std::size_t open = findComma(n, line);
    if (open == line.size()) return false;
    const std::size_t close = line.find(',', open + 1);
    if (close == std::string_view::npos) return false;
    field = line.substr(open + 1, close - open - 1);
    return true;
}

Timestamp readTimeField(int n, std::string_view line)
{
    std::string_view field;
    return findField(n, line, field) ? parseTime(field) : kNoTime;
}

}  // namespace

bool isDialogueLine(std::string_view line) { return line.substr(0, kDialoguePrefix.size()) == kDialoguePrefix; }

const char *findComma(int n, const char *first, const char *last)
{
    const char *position = std::find(first, last, ',');
    for (int i = 0; i < n && position != last; ++i) position = std::find(position + 1, last, ',');
    return position;
}

std::size_t findComma(int n, std::string_view line)
{
    const char *first = line.data();
    return static_cast<std::size_t>(findComma(n, first, first + line.size()) - first);
}

Timestamp readStartTime(std::string_view line) { return readTimeField(0, line); }

Timestamp readEndTime(std::string_view line) { return readTimeField(1, line); }

std::string readStyle(std::string_view line)
{
    std::string_view field;
    return findField(2, line, field) ? std::string(field) : std::string();
}
