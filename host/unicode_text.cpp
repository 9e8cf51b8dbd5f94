// UTF-8 and UTF-16 by their definitions: no replacement character is ever made up.
#include "unicode_text.h"

namespace {

// Converts text between UTF-8 and UTF-16 one code point at a time, and maps character columns to
// byte columns on top of that. Malformed input ends a conversion with nullopt and no partial text.
// The column functions first run the whole line through utf8ToUtf16: when that fails they treat
// columns as bytes, and when it succeeds each later decodeUtf8 call is sure to advance.
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;

bool isSurrogate(char32_t c) { return c >= kFirstSurrogate && c <= kLastSurrogate; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t &pos)
{
    if (pos >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    char32_t c;
    char32_t smallest;  // below it the sequence is overlong
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = kFirstSupplementary;
    } else
        return std::nullopt;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused without reading past it.
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) return std::nullopt;
        c = (c << 6) | (byte & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, and ED A0 80 to the surrogate
    // U+D800; both are refused. pos moves only after this test.
    if (c < smallest || c > kLastCodePoint || isSurrogate(c)) return std::nullopt;
    pos += length;
    return c;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < kFirstSupplementary) {
        // For example, U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string &out, char32_t c)
{
    if (c < kFirstSupplementary) {
        out += static_cast<char16_t>(c);
        return;
    }
    // The 20 bits left are halved between the pair: U+1F600 leaves 0xF600, giving D83D and DE00.
    c -= kFirstSupplementary;
    out += static_cast<char16_t>(kFirstSurrogate + (c >> 10));
    out += static_cast<char16_t>(kFirstLowSurrogate + (c & 0x3FF));
}

std::optional<std::u16string> utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    // Enough for any input, since no code point takes more UTF-16 units than UTF-8 bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = decodeUtf8(text, pos);
        if (!c) return std::nullopt;
        appendUtf16(out, *c);
    }
    return out;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A low surrogate met here has no high one before it, because a proper pair is consumed
        // whole below.
        if (c >= kFirstLowSurrogate && c <= kLastSurrogate) return std::nullopt;
        if (isSurrogate(c)) {
            if (i + 1 == text.size()) return std::nullopt;
            const char32_t low = text[i + 1];
            if (low < kFirstLowSurrogate || low > kLastSurrogate) return std::nullopt;
            c = kFirstSupplementary + ((c - kFirstSurrogate) << 10) + (low - kFirstLowSurrogate);
            // Steps over the low half, which the loop would otherwise meet alone and refuse.
            ++i;
        }
        appendUtf8(out, c);
    }
    return out;
}

int byteColumn(std::string_view line, int column)
{
    if (!utf8ToUtf16(line)) return column;
    std::size_t pos = 0;
    int n = 0;
    while (n < column && pos < line.size()) {
        decodeUtf8(line, pos);
        ++n;
    }
    // Columns left over past the end are added as bytes: in a line of one two-byte character,
    // column 3 is byte 2 + 2 = 4.
    return static_cast<int>(pos) + (column - n);
}

int characterColumn(std::string_view line, int byte)
{
    if (!utf8ToUtf16(line)) return byte;
    std::size_t pos = 0;
    int n = 0;
    // A byte inside a character counts as the column after it: byte 1 of a two-byte character
    // gives column 1.
    while (pos < line.size() && static_cast<int>(pos) < byte) {
        decodeUtf8(line, pos);
        ++n;
    }
    // The difference is negative when byte fell inside a character, and then adds nothing; past
    // the end it adds one column for each byte.
    return n + (byte - static_cast<int>(pos) > 0 ? byte - static_cast<int>(pos) : 0);
}
