// The script model on FAR 3's text: the same readers and writers in UTF-16, and
// no cut inside a character beyond the basic plane.
#include "script/dialogue_line.h"
#include "script/script_text.h"
#include "script/style_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// U+1F600, two UTF-16 units.
const std::u16string kFace = u"\U0001F600";

}  // namespace

TEST(ScriptText, ReadsAndWritesUtf16LinesAsItReadsBytes)
{
    const std::u16string line =
        u"Dialogue: 0,0:00:01.50,0:00:03.00,Стиль,,0000,0000,0000,,日本語" + kFace;
    EXPECT_TRUE(isDialogueLine(std::u16string_view(line)));
    EXPECT_EQ(readStartTime(line), 15000000);
    EXPECT_EQ(readEndTime(line), 30000000);
    EXPECT_EQ(readStyle(line), u"Стиль");
    EXPECT_EQ(findComma(8, line), line.find(u",,0000,0000,0000,,") + 17);
    EXPECT_FALSE(isDialogueLine(std::u16string_view(u"Dialogue")));

    char16_t text[kTimeTextLength];
    formatTime(12345600000, text, text + kTimeTextLength);
    EXPECT_EQ(std::u16string(text, kTimeTextLength), u"0:20:34.56");
    EXPECT_EQ(parseTime(std::u16string_view(text, kTimeTextLength)), 12345600000);
    // A unit beyond ASCII is never a digit, whatever its low byte.
    EXPECT_EQ(parseTime(std::u16string_view(u"0:00:0\u0131.00")), kNoTime);
}

TEST(ScriptText, NeverCutsASurrogatePair)
{
    const std::u16string text = u"a" + kFace + u"b";  // a, high, low, b
    EXPECT_EQ(characterBoundary<char16_t>(text, 0), 0u);
    EXPECT_EQ(characterBoundary<char16_t>(text, 1), 1u);
    EXPECT_EQ(characterBoundary<char16_t>(text, 2), 1u) << "between the halves: before the pair";
    EXPECT_EQ(characterBoundary<char16_t>(text, 3), 3u);
    EXPECT_EQ(characterBoundary<char16_t>(text, 9), 9u) << "past the end: kept";
    EXPECT_EQ(characterBoundary<char>("a\xf0\x9f\x98\x80", 2), 2u) << "bytes are not UTF-16";

    // A style name whose 124th and 125th units are a pair: the menu text stops before it.
    const std::u16string name = std::u16string(123, u'x') + kFace + u"y";
    const std::u16string item = styleItemText<char16_t>(1, name);
    EXPECT_EQ(item, u"&1 " + std::u16string(123, u'x'));
}
