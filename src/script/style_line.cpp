// Reading the name of a "Style:" line and building its menu text.
#include "style_line.h"

#include "script_text.h"

namespace {

constexpr std::string_view kStylePrefix = "Style:";
constexpr std::size_t kItemTextSize = 128;  // the host's item text, terminator included
constexpr std::size_t kHotKeyItems = 9;

// White space as the C locale has it, whatever locale the host set.
template <typename Char>
bool isSpace(Char c)
{
    return c == static_cast<Char>(' ') ||
           (c >= static_cast<Char>('\t') && c <= static_cast<Char>('\r'));
}

}  // namespace

template <typename Char>
bool isStyleLine(std::basic_string_view<Char> line)
{
    return startsWithAscii(line, kStylePrefix);
}

template <typename Char>
bool readStyleName(std::basic_string_view<Char> line, std::basic_string<Char> &name)
{
    if (!isStyleLine(line)) return false;
    std::size_t first = kStylePrefix.size();
    while (first < line.size() && isSpace(line[first])) ++first;
    if (first == line.size()) return false;
    // The comma is looked for after the name's first character.
    const std::size_t comma = line.find(static_cast<Char>(','), first + 1);
    if (comma == TextView<Char>::npos) return false;
    const TextView<Char> found = line.substr(first, comma - first);
    name = equalsAscii(found, "Default") ? ascii<Char>(defaultStyleName) : Text<Char>(found);
    return true;
}

template <typename Char>
std::basic_string<Char> styleItemText(std::size_t position, std::basic_string_view<Char> name)
{
    Text<Char> text;
    if (position >= 1 && position <= kHotKeyItems) {
        text = ascii<Char>("&");
        text += static_cast<Char>('0' + position);
        text += static_cast<Char>(' ');
    } else {
        text = ascii<Char>(" ");
    }
    appendMenuLiteral(text, name, kItemTextSize - 1);  // a name's '&' is no hot key
    return text;
}

#define INSTANTIATE(Char)                                          \
  template bool isStyleLine<Char>(TextView<Char>);                 \
  template bool readStyleName<Char>(TextView<Char>, Text<Char> &); \
  template Text<Char> styleItemText<Char>(std::size_t, TextView<Char>);
SCRIPT_FOR_EACH_CHAR(INSTANTIATE)
