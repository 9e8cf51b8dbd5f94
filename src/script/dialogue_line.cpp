// Reading the fields of a "Dialogue:" line. Every scan is bounded by the
// line's length: host text carries no terminator.
#include "dialogue_line.h"

#include "script_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kDialoguePrefix = "Dialogue:";

// Field n (0: the start time) strictly between commas n+1 and n+2, or nothing
// when either comma is missing.
template <typename Char>
bool findField(int n, TextView<Char> line, TextView<Char> &field)
{
    // On failure field is left untouched, so callers must go by the result. In "Dialogue:
    // 0,0:00:01.00,0:00:02.00," field 0 has its commas at 11 and 22, which gives ten characters
    // from offset 12.
    if (!isDialogueLine(line)) return false;
    const std::size_t open = findComma(n, line);
    if (open == line.size()) return false;
    const std::size_t close = line.find(static_cast<Char>(','), open + 1);
    // A last field with no comma after it counts as missing, even when it has characters.
    if (close == TextView<Char>::npos) return false;
    field = line.substr(open + 1, close - open - 1);
    return true;
}

template <typename Char>
Timestamp readTimeField(int n, TextView<Char> line)
{
    TextView<Char> field;
    // A missing field and a line of another kind both give kNoTime without reaching parseTime.
    return findField(n, line, field) ? parseTime(field) : kNoTime;
}

}  // namespace

template <typename Char>
bool isDialogueLine(std::basic_string_view<Char> line)
{
    return startsWithAscii(line, kDialoguePrefix);
}

template <typename Char>
const Char *findComma(int n, const Char *first, const Char *last)
{
    const Char comma = static_cast<Char>(',');
    const Char *position = std::find(first, last, comma);
    // Testing for last before each step keeps position + 1 inside the range. With too few commas
    // the search stops at last, which callers take as "not found".
    for (int i = 0; i < n && position != last; ++i) position = std::find(position + 1, last, comma);
    return position;
}

template <typename Char>
std::size_t findComma(int n, std::basic_string_view<Char> line)
{
    const Char *first = line.data();
    // When the comma is missing the pointer difference equals the line's size, not npos, so
    // callers compare with size().
    return static_cast<std::size_t>(findComma(n, first, first + line.size()) - first);
}

template <typename Char>
Timestamp readStartTime(std::basic_string_view<Char> line)
{
    return readTimeField(0, line);
}

template <typename Char>
Timestamp readEndTime(std::basic_string_view<Char> line)
{
    return readTimeField(1, line);
}

template <typename Char>
std::basic_string<Char> readStyle(std::basic_string_view<Char> line)
{
    TextView<Char> field;
    // The style is copied as written, blanks included. An empty result can mean either an empty
    // field or one that was not found.
    return findField(2, line, field) ? Text<Char>(field) : Text<Char>();
}

// Both findComma overloads are listed because each is a template of its own and needs its own
// instantiation.
#define INSTANTIATE(Char)                                                \
  template bool isDialogueLine<Char>(TextView<Char>);                    \
  template const Char *findComma<Char>(int, const Char *, const Char *); \
  template std::size_t findComma<Char>(int, TextView<Char>);             \
  template Timestamp readStartTime<Char>(TextView<Char>);                \
  template Timestamp readEndTime<Char>(TextView<Char>);                  \
  template Text<Char> readStyle<Char>(TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
