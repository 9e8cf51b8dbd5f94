// The Style command against the emulated host: the menu call it makes and what
// a choice or a cancel does to the line and the cursor.
#include "commands/commands.h"
#include "ui/help_topics.h"
#include "ui/ui.h"

#include "../editor/emulated_editor.h"

#include <string>

namespace {

class StyleMenu : public EmulatedEditor {
protected:
    void SetUp() override
    {
        EmulatedEditor::SetUp();
        editor->setLines({
            "Style: Default,Arial,20",
            "Style: Top,Arial,20",
            "Style: Top,Verdana,18",  // the same name twice gives two items
            "Dialogue: 0,0:00:01.00,0:00:02.00,Top,,0000,0000,0000,,Hello",
            "Comment: after",
        });
        editor->windowHeight = 3;
        editor->setCursor(3, 9);
        editor->topLine = 2;
    }
};

}  // namespace

TEST_F(StyleMenu, MarksEveryItemOfTheCurrentStyle)
{
    // An answer of -1 cancels the menu, so the command reports false while the host keeps the
    // record of what was shown.
    host.menuAnswers.push_back(-1);
    EXPECT_FALSE(showStyleMenu());
    ASSERT_EQ(host.menus.size(), 1u);
    const MenuRecord &menu = host.menus[0];
    EXPECT_EQ(menu.flags, DWORD{FMENU_WRAPMODE});
    EXPECT_EQ(menu.title, host.messages()[MStyleTitle]);
    EXPECT_EQ(menu.helpTopic, help::Style);
    EXPECT_EQ(menu.x, -1);
    EXPECT_EQ(menu.y, -1);
    EXPECT_EQ(menu.maxHeight, 0);
    ASSERT_EQ(menu.items.size(), 3u);
    // The current style is matched by name, so both items called Top are marked although they come
    // from different style lines.
    const struct {
        const char *text;
        bool current;
    } expected[] = {{"&1 *Default", false}, {"&2 Top", true}, {"&3 Top", true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu.items[i].text, expected[i].text);
        EXPECT_EQ(menu.items[i].selected, expected[i].current);
        EXPECT_EQ(menu.items[i].checkMark, expected[i].current ? 7 : 0);
    }
}

TEST_F(StyleMenu, WritesTheChoiceAndPutsTheCursorBack)
{
    host.menuAnswers.push_back(0);
    EXPECT_TRUE(showStyleMenu());
    // Item 0 is the first style line. Its name is written with the asterisk that the menu showed,
    // but without the shortcut digit.
    EXPECT_EQ(editor->lines[3].text,
              "Dialogue: 0,0:00:01.00,0:00:02.00,*Default,,0000,0000,0000,,Hello");
    EXPECT_EQ(editor->curLine, 3);
    EXPECT_EQ(editor->curPos, 9);
    EXPECT_EQ(editor->topLine, 2);
}
