// The name a "Style:" line defines and the text of its menu item.
#include "script/style_line.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(StyleLine, ReadsTheNameUpToTheNextComma)
{
    const struct {
        std::string_view line;
        const char *name;
    } cases[] = {
        {"Style: Default,Arial,20", "*Default"},
        {"Style: Top,Arial,20,&H00FFFFFF", "Top"},
        {"Style:Top,Arial,20", "Top"},
        {"Style:\tTop,Arial", "Top"},
        {"Style: \t \v\f\r\nTop,Arial", "Top"},
        {"Style: Top  ,Arial", "Top  "},        // trailing blanks belong to the name
        {"Style: Default ,Arial", "Default "},  // not the whole name "Default"
        {"Style: default,Arial", "default"},
        {"Style: \xa0Top,Arial", "\xa0Top"},  // not white space in the C locale
        {"Style: ,Arial,20", ",Arial"},       // the comma is sought after the first character
    };
    for (const auto &c : cases) {
        const ExactText line(c.line);
        std::string name;
        EXPECT_TRUE(readStyleName(line.view(), name)) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
    }
}

TEST(StyleLine, DefinesNoNameWithoutPrefixOrComma)
{
    const std::string_view cases[] = {
        "",
        "Style",
        "Style:",
        "Style:   \t",
        "Style: Top",
        "Style: T",
        "style: Top,Arial",
        " Style: Top,Arial",
        "Styles: Top,Arial",
        "Dialogue: 0,Top,",
    };
    for (std::string_view c : cases) {
        const ExactText line(c);
        std::string name = "untouched";
        EXPECT_FALSE(readStyleName(line.view(), name)) << '"' << c << '"';
        EXPECT_EQ(name, "untouched");
    }
}

TEST(StyleItemText, GivesHotKeysToTheFirstNineOnly)
{
    EXPECT_EQ(styleItemText(1, "*Default"), "&1 *Default");
    EXPECT_EQ(styleItemText(9, "Top"), "&9 Top");
    EXPECT_EQ(styleItemText(10, "Top"), " Top");
    EXPECT_EQ(styleItemText(12, ""), " ");
}

TEST(StyleItemText, CutsTheNameToFitTheItemWithItsTerminator)
{
    const std::string name(200, 'n');
    EXPECT_EQ(styleItemText(1, name), "&1 " + std::string(124, 'n'));
    EXPECT_EQ(styleItemText(10, name), " " + std::string(126, 'n'));
    EXPECT_EQ(styleItemText(1, std::string(124, 'n')).size(), 127u);
}

// A name's '&' is shown as itself: doubled, never left alone at the cut.
TEST(StyleItemText, ShowsAnAmpersandOfTheName)
{
    EXPECT_EQ(styleItemText(1, "Tom & Jerry"), "&1 Tom && Jerry");
    EXPECT_EQ(styleItemText(10, "&&"), " &&&&");
    EXPECT_EQ(styleItemText(1, std::string(123, 'n') + "&x"), "&1 " + std::string(123, 'n'));
    EXPECT_EQ(styleItemText(1, std::string(122, 'n') + "&x"), "&1 " + std::string(122, 'n') + "&&");
}
