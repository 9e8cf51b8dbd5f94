// The "Style:" lines of a script: which lines they are, the name each defines,
// and the text of the name's menu item. Pure text work on unterminated ranges,
// in any character type (script_text.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The style a dialogue line names for the style "Default".
inline constexpr std::string_view defaultStyleName = "*Default";

template <typename Char>
bool isStyleLine(std::basic_string_view<Char> line);
inline bool isStyleLine(std::string_view line) { return isStyleLine<char>(line); }

// The name a style line defines, as dialogue lines write it ("Default" becomes
// "*Default"); false for a line that is not a style line or defines no name.
template <typename Char>
bool readStyleName(std::basic_string_view<Char> line, std::basic_string<Char> &name);
inline bool readStyleName(std::string_view line, std::string &name)
{
    return readStyleName<char>(line, name);
}

// The menu text of the style at 1-based position: "&N " for the first nine,
// a blank after that, the name with each '&' doubled (shown, not a hot key),
// cut so the text and a terminator fit 128 characters.
template <typename Char>
std::basic_string<Char> styleItemText(std::size_t position, std::basic_string_view<Char> name);
inline std::string styleItemText(std::size_t position, std::string_view name)
{
    return styleItemText<char>(position, name);
}
