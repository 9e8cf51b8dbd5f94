// A new dialogue line composed whole, so that a command writes it with one host
// call instead of inserting the default line and rewriting its fields. In any
// character type (script_text.h).
#pragma once

#include "timestamp.h"

#include <string>
#include <string_view>

// defaultDialogueLine with the start and end (each only when not negative),
// the style (always, also when empty) and text after its ninth comma.
template <typename Char>
std::basic_string<Char> composeDialogueLine(Timestamp start, Timestamp end,
                                            std::basic_string_view<Char> style,
                                            std::basic_string_view<Char> text);
template <typename Char>
std::basic_string<Char> composeDialogueLine(Timestamp start, Timestamp end,
                                            const std::basic_string<Char> &style,
                                            std::basic_string_view<Char> text)
{
    return composeDialogueLine(start, end, std::basic_string_view<Char>(style), text);
}
inline std::string composeDialogueLine(Timestamp start, Timestamp end, std::string_view style,
                                       std::string_view text)
{
    return composeDialogueLine<char>(start, end, style, text);
}
