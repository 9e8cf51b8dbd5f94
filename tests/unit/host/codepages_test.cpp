// The 1251 <-> 866 tables carry every Cyrillic letter and ASCII both ways.
#include "codepages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Converts bytes between the two tables through both forms of ansiToOem and oemToAnsi: the one
// that rewrites a buffer in place and the one that returns a single char. The first test goes
// there and back over a whole string. The second pins single codes, since any two tables that undo
// each other would pass a round trip for the letters.
TEST(Codepages, RoundTripsAsciiAndEveryCyrillicLetter)
{
    std::string ansi;
    for (int c = 0; c < 0x80; ++c) ansi += static_cast<char>(c);
    for (int c = 0xC0; c <= 0xFF; ++c) ansi += static_cast<char>(c);  // А..я
    ansi += "\xA8\xB8";                                               // Ё ё
    std::string text = ansi;
    ansiToOem(text.data(), text.size());
    EXPECT_EQ(text.substr(0, 0x80), ansi.substr(0, 0x80)) << "ASCII is kept";
    oemToAnsi(text.data(), text.size());
    EXPECT_EQ(text, ansi);
}

TEST(Codepages, MapsLettersToTheirOemPlaces)
{
    struct Case {
        unsigned char ansi, oem;
        const char *letter;
    };
    const Case cases[] = {
        {0xC0, 0x80, "А"}, {0xDF, 0x9F, "Я"}, {0xE0, 0xA0, "а"}, {0xEF, 0xAF, "п"},
        {0xF0, 0xE0, "р"}, {0xFF, 0xEF, "я"}, {0xA8, 0xF0, "Ё"}, {0xB8, 0xF1, "ё"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(static_cast<unsigned char>(ansiToOem(static_cast<char>(c.ansi))), c.oem)
            << c.letter;
        EXPECT_EQ(static_cast<unsigned char>(oemToAnsi(static_cast<char>(c.oem))), c.ansi)
            << c.letter;
    }
    EXPECT_EQ(oemToAnsi('\xB3'), '?') << "a box-drawing line has no 1251 form";
    // The DOS table lacks these; the observed FAR gave ASCII look-alikes for some,
    // and a round trip keeps the look-alike, not the sign.
    const std::pair<char, char> lost[] = {
        {'\xAB', '<'}, {'\xBB', '>'}, {'\x97', '-'}, {'\x85', ':'}, {'\xB9', '?'}};  // « » — … №
    for (auto [sign, shown] : lost) {
        EXPECT_EQ(ansiToOem(sign), shown) << static_cast<int>(static_cast<unsigned char>(sign));
        EXPECT_EQ(oemToAnsi(ansiToOem(sign)), shown);
    }
}
