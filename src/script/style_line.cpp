// Reading the name of a "Style:" line and building its menu text.
#include "style_line.h"

namespace {

constexpr std::string_view kStylePrefix = "Style:";
constexpr std::size_t kItemTextSize = 128;  // the host's item text, terminator included
constexpr std::size_t kHotKeyItems = 9;

// White space as the C locale has it, whatever locale the host set.
bool isSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool isStyleLine(std::string_view line)
{
    return line.substr(0, kStylePrefix.size()) == kStylePrefix;
}

bool readStyleName(std::string_view line, std::string &name)
{
    if (!isStyleLine(line)) return false;
    std::size_t first = kStylePrefix.size();
    while (first < line.size() && isSpace(static_cast<unsigned char>(line[first]))) ++first;
    if (first == line.size()) return false;
    // The comma is looked for after the name's first character.
    const std::size_t comma = line.find(',', first + 1);
    if (comma == std::string_view::npos) return false;
    const std::string_view found = line.substr(first, comma - first);
    name = found == "Default" ? std::string(defaultStyleName) : std::string(found);
    return true;
}

std::string styleItemText(std::size_t position, std::string_view name)
{
    std::string text;
    if (position >= 1 && position <= kHotKeyItems) {
        text = "&";
        text += static_cast<char>('0' + position);
        text += ' ';
    } else {
        text = " ";
    }
    text.append(name.substr(0, kItemTextSize - 1 - text.size()));
    return text;
}
