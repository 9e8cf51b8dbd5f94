// The script's text in any character type: FAR 1.7x's DLL reads it in char, FAR
// 3's in UTF-16. The script model is one set of templates over the character
// type, instantiated for each (timestamp.cpp and its neighbours); what the
// plugin writes itself is ASCII, which every character type holds alike.
#pragma once

#include <string>
#include <string_view>

template <typename Char>
using TextView = std::basic_string_view<Char>;
template <typename Char>
using Text = std::basic_string<Char>;

// ASCII text of the plugin's own (a literal, a number) in the character type
// Char: the one way it becomes host text. Every character type holds ASCII
// alike; outside it each byte stands for the character of its value.
template <typename Char>
Text<Char> ascii(std::string_view text)
{
    Text<Char> out(text.size(), Char{});
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<Char>(static_cast<unsigned char>(text[i]));
    return out;
}

// True when text is exactly the ASCII text wanted, character by character.
template <typename Char>
bool equalsAscii(TextView<Char> text, std::string_view wanted)
{
    if (text.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != static_cast<Char>(wanted[i])) return false;
    return true;
}

template <typename Char>
bool startsWithAscii(TextView<Char> text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalsAscii(text.substr(0, prefix.size()), prefix);
}

// In UTF-16 a character beyond the basic plane is two units, a surrogate pair;
// a position between them moves back to the pair's start, so that nothing cuts
// a character in two. Other positions, and texts of bytes, are kept.
template <typename Char>
std::size_t characterBoundary(TextView<Char> text, std::size_t pos)
{
    if constexpr (sizeof(Char) == 2) {
        if (pos > 0 && pos < text.size()) {
            const auto before = static_cast<char16_t>(text[pos - 1]);
            const auto at = static_cast<char16_t>(text[pos]);
            if (before >= 0xD800 && before <= 0xDBFF && at >= 0xDC00 && at <= 0xDFFF)
                return pos - 1;
        }
    }
    return pos;
}

// Appends text to out as a menu shows it literally: each '&', which would mark
// the next character as the item's hot key, doubled. Stops before a character
// (a doubled '&', a surrogate pair) that would take out past limit characters.
template <typename Char>
void appendMenuLiteral(Text<Char> &out, TextView<Char> text, std::size_t limit)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool mark = text[i] == static_cast<Char>('&');
        const std::size_t width = mark ? 2 : characterBoundary(text, i + 1) == i + 1 ? 1 : 2;
        if (out.size() + width > limit) return;
        out += text[i];
        if (mark) out += text[i];
        if (width == 2 && !mark) out += text[++i];
    }
}

// Explicit instantiations, one per character type a DLL works in.
#define SCRIPT_FOR_EACH_CHAR(X) X(char) X(char16_t) X(wchar_t)
