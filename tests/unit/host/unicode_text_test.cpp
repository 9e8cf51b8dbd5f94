// The emulator's UTF-8 and UTF-16 conversion: every character kept across the
// basic plane and beyond it, and malformed input refused rather than replaced.
#include "unicode_text.h"

#include <gtest/gtest.h>

namespace {

TEST(UnicodeText, RoundTripsCyrillicJapaneseAndCharactersBeyondTheBasicPlane)
{
    const struct {
        const char *utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Dialogue: 0,0:00:01.00", u"Dialogue: 0,0:00:01.00"},
        {"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82",
         u"\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", u"\u65e5\u672c\u8a9e"},
        {"a\xf0\x9f\x98\x80z", u"a\xd83d\xde00z"},                    // U+1F600, a surrogate pair
        {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},                        // U+10FFFF, the last
        {"\xc2\x80\xe0\xa0\x80\xef\xbf\xbf", u"\u0080\u0800\uffff"},  // each length's first or last
    };
    for (const auto &c : cases) {
        const auto utf16 = utf8ToUtf16(c.utf8);
        ASSERT_TRUE(utf16) << c.utf8;
        EXPECT_EQ(*utf16, c.utf16) << c.utf8;
        const auto utf8 = utf16ToUtf8(c.utf16);
        ASSERT_TRUE(utf8) << c.utf8;
        EXPECT_EQ(*utf8, c.utf8);
    }
}

TEST(UnicodeText, RefusesMalformedUtf8)
{
    const char *const cases[] = {
        "\x80",              // a continuation byte alone
        "\xc3",              // cut short at the end
        "\xc3(",             // a lead without its continuation
        "\xc0\xaf",          // overlong '/'
        "\xe0\x80\xaf",      // overlong '/' in three bytes
        "\xed\xa0\x80",      // an encoded surrogate
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "\xff",
    };
    for (const char *text : cases) EXPECT_FALSE(utf8ToUtf16(text)) << "case " << text;
}

TEST(UnicodeText, RefusesLoneSurrogatesInUtf16)
{
    const std::u16string cases[] = {u"\xd83d", u"a\xd83dz", u"\xde00", u"\xde00\xd83d"};
    for (const auto &text : cases) EXPECT_FALSE(utf16ToUtf8(text)) << "length " << text.size();
}

}  // namespace

// A scenario's columns count characters: the same file means the same cursor on
// FAR 1.7x (bytes) and FAR 3 (UTF-16 units).
TEST(UnicodeText, TurnsCharacterColumnsIntoBytesAndBack)
{
    const std::string line = "a\xd0\x9f\xe6\x97\xa5\xf0\x9f\x98\x80z";  // a П 日 😀 z
    const struct {
        int column, byte;
    } cases[] = {
        {0, 0}, {1, 1}, {2, 3}, {3, 6}, {4, 10}, {5, 11}, {7, 13},  // past the end: a byte a column
    };
    for (const auto &c : cases) {
        EXPECT_EQ(byteColumn(line, c.column), c.byte) << c.column;
        EXPECT_EQ(characterColumn(line, c.byte), c.column) << c.byte;
    }
    // A line that is not UTF-8 (a code page's bytes) counts bytes.
    EXPECT_EQ(byteColumn("\xcf\xf0\xe8", 2), 2);
    EXPECT_EQ(characterColumn("\xcf\xf0\xe8", 2), 2);
}
