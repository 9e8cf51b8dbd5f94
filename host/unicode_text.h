// UTF-8 and UTF-16: a scenario's editor text is its file's UTF-8, and the emulator's
// FAR 3 side hands it to the plugin as UTF-16, as FAR 3 does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One code point read from text at pos, which moves past it; nullopt (pos kept) for
// a malformed, overlong or surrogate sequence, or at the end.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t &pos);

// Appends a code point (at most U+10FFFF, no surrogate).
void appendUtf8(std::string &out, char32_t codePoint);
void appendUtf16(std::u16string &out, char32_t codePoint);

// Whole texts; nullopt when the input is not well formed (a lone surrogate in
// UTF-16), so that nothing is replaced behind the caller's back.
std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

// A scenario's columns count the characters of a line, so that a file means the
// same on every build: these turn them into the model's bytes and back. A line
// that is not UTF-8 (a code page's bytes) counts bytes; past the end one column
// is one byte.
int byteColumn(std::string_view line, int column);
int characterColumn(std::string_view line, int byte);
