// The emulated FAR records every menu, input box and message the plugin shows,
// and answers them from the queue as FAR would.
#include "far_host.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the emulated host from the plugin's side: each test calls through the FAR function table
// in `info` and then reads what `host` recorded. Menus and input boxes take their answers from
// queues, so an answer is pushed before the call that uses it. A call the emulator can't accept
// still returns a value to the caller and adds an entry to `host.failures`, which is why the tests
// check that list as well as the return values. Every test gets a fresh host, so queues, history
// and failures don't carry over.
struct HostTest : ::testing::Test {
    FarHost host;
    // Must stay declared after `host`, since members are initialized in declaration order and this
    // one calls into it.
    PluginStartupInfo info = host.startupInfo("C:\\Far\\Plugins\\Cuewright\\Cuewright.dll");
};

}  // namespace

TEST_F(HostTest, RecordsPlainAndExtendedMenuItems)
{
    FarMenuItem plain[3]{};
    std::memset(plain[0].Text, 'x', sizeof plain[0].Text);  // a full field has no terminator
    std::strcpy(plain[1].Text, "checked");
    // Any nonzero value means checked, and the value itself is kept too: the record below has both
    // `checked` and `checkMark` 7.
    plain[1].Checked = 7;
    plain[2].Separator = 1;
    host.menuAnswers.push_back(1);
    EXPECT_EQ(info.Menu(info.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE, "Plain", nullptr, "Topic",
                        nullptr, nullptr, plain, 3),
              1);

    FarMenuItemEx ex[3]{};
    std::strcpy(ex[0].Text.Text, "inline");
    ex[0].Flags = MIF_CHECKED | MIF_SELECTED;
    ex[1].Flags = MIF_USETEXTPTR | MIF_DISABLE;
    ex[1].Text.TextPtr = "by pointer";
    ex[2].Flags = MIF_SEPARATOR;
    // An answer of -1 closes the menu without a choice, and `Menu` hands it back as it is.
    host.menuAnswers.push_back(-1);
    // FMENU_USEEXT is what tells `Menu` that the array really holds `FarMenuItemEx`; without the
    // flag the cast items would be read with the wrong layout.
    EXPECT_EQ(info.Menu(info.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE | FMENU_USEEXT, "Ex", nullptr,
                        nullptr, nullptr, nullptr, reinterpret_cast<const FarMenuItem *>(ex), 3),
              -1);

    ASSERT_EQ(host.menus.size(), 2u);
    const MenuRecord &p = host.menus[0];
    EXPECT_EQ(p.title, "Plain");
    EXPECT_EQ(p.helpTopic, "Topic");
    EXPECT_EQ(p.items[0].text, std::string(128, 'x'));
    EXPECT_TRUE(p.items[1].checked);
    EXPECT_EQ(p.items[1].checkMark, 7);
    EXPECT_TRUE(p.items[2].separator);
    const MenuRecord &e = host.menus[1];
    EXPECT_EQ(e.flags, DWORD(FMENU_WRAPMODE | FMENU_USEEXT));
    EXPECT_EQ(e.items[0].text, "inline");
    EXPECT_TRUE(e.items[0].checked && e.items[0].selected && !e.items[0].disabled);
    EXPECT_EQ(e.items[1].text, "by pointer");
    EXPECT_TRUE(e.items[1].disabled && !e.items[1].checked);
    EXPECT_TRUE(e.items[2].separator);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(HostTest, RefusesMenusWithoutAnAnswerAndItemsNoUserCanChoose)
{
    FarMenuItemEx ex[2]{};
    std::strcpy(ex[0].Text.Text, "greyed");
    ex[0].Flags = MIF_DISABLE;
    ex[1].Flags = MIF_SEPARATOR;
    auto show = [&] {
        return info.Menu(info.ModuleNumber, -1, -1, 0, FMENU_USEEXT, "M", nullptr, nullptr, nullptr,
                         nullptr, reinterpret_cast<const FarMenuItem *>(ex), 2);
    };
    // With two items, 0 is the disabled one, 1 the separator and 2 lies past the end. Each is
    // turned into -1 with one failure.
    for (int answer : {0, 1, 2}) {
        host.failures.clear();
        host.menuAnswers.push_back(answer);
        EXPECT_EQ(show(), -1) << answer;
        EXPECT_EQ(host.failures.size(), 1u) << answer;
    }
    // The queue is empty by now because refused answers are used up too, so the next call meets
    // the case of no answer at all.
    host.failures.clear();
    EXPECT_EQ(show(), -1);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("unexpected menu"), std::string::npos);
}

TEST_F(HostTest, AnswersInputBoxesAsFarDoes)
{
    struct Case {
        std::optional<std::string> answer;
        int destLength, result;
        std::string dest;
    };
    const Case cases[] = {
        {std::nullopt, 11, 0, "0:00:01.00"},  // Esc: untouched
        {"", 11, 0, "0:00:01.00"},            // an empty entry is refused like Esc
        {"1:00:00.00", 11, 1, "1:00:00.00"},
        {"12:34:56.789", 11, 1, "12:34:56.7"},  // cut to DestLength - 1
    };
    for (const Case &c : cases) {
        // Filled again for each case, so an untouched buffer can be told from one written by the
        // case before.
        char buffer[32] = "0:00:01.00";
        host.inputAnswers.push_back(c.answer);
        // The same buffer is source and destination, so the host has to copy the source text
        // before it writes the answer.
        EXPECT_EQ(info.InputBox("T", "P", "Hist", buffer, buffer, c.destLength, "<m>Help", 0),
                  c.result);
        EXPECT_STREQ(buffer, c.dest.c_str());
    }
    ASSERT_EQ(host.inputs.size(), 4u);
    EXPECT_EQ(host.inputs[2].source, "0:00:01.00")
        << "the pre-filled text, read before the answer lands";
    EXPECT_EQ(host.inputs[2].history, "Hist");
    EXPECT_EQ(host.inputs[2].helpTopic, "<m>Help");

    char buffer[16] = "";
    host.inputAnswers.push_back("1:00:00.00");
    info.InputBox("T", "P", "Hist", "", buffer, 16, nullptr, 0);
    // The loop left "12:34:56.7" in front of "1:00:00.00"; entering the latter again moves it to
    // the front. History holds the cut text, and the two refused entries never reached it.
    EXPECT_EQ(host.history["Hist"], (std::vector<std::string>{"1:00:00.00", "12:34:56.7"}))
        << "newest first, no duplicates";

    std::strcpy(buffer, "old");
    host.inputAnswers.push_back("");
    EXPECT_EQ(info.InputBox("T", "P", nullptr, "old", buffer, 16, nullptr, FIB_ENABLEEMPTY), 1);
    EXPECT_STREQ(buffer, "") << "an empty entry the caller allows";

    // Nothing is queued here, so the box acts as cancelled. The single failure also shows that
    // none of the earlier boxes was reported.
    EXPECT_EQ(info.InputBox("T", "P", nullptr, "", buffer, 16, nullptr, 0), 0);
    EXPECT_EQ(host.failures.size(), 1u) << "unexpected input box";
}

TEST_F(HostTest, RecordsMessagesAndServesTheLanguageFile)
{
    const char *items[] = {"Error", "Something failed"};
    info.Message(info.ModuleNumber, FMSG_WARNING | FMSG_MB_OK, nullptr, items, 2, 0);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].flags, DWORD(FMSG_WARNING | FMSG_MB_OK));
    EXPECT_EQ(host.messageBoxes[0].items, (std::vector<std::string>{"Error", "Something failed"}));

    ASSERT_FALSE(host.messages().empty()) << "the default language file is loaded";
    EXPECT_STREQ(info.GetMsg(info.ModuleNumber, 0), host.messages()[0].c_str());
    // Checked before the two bad calls, so that the count of 2 below belongs to them alone.
    EXPECT_TRUE(host.failures.empty());
    EXPECT_STREQ(info.GetMsg(info.ModuleNumber, 100000), "");
    // A wrong plugin number is reported but still gets the text, while an unknown message id gets
    // an empty string.
    EXPECT_STREQ(info.GetMsg(0, 0), host.messages()[0].c_str());
    EXPECT_EQ(host.failures.size(), 2u) << "an unknown message and a wrong plugin number";
}

TEST_F(HostTest, SendsEditorCommandsToTheCurrentEditor)
{
    EditorInfo ei{};
    EXPECT_EQ(info.EditorControl(ECTL_GETINFO, &ei), 0) << "no editor yet";
    host.openEditor(1).setLines({"one"});
    // Opened without an id, this editor gets 2, the next after 1, and becomes the current one.
    host.openEditor().setLines({"two"});
    EXPECT_EQ(info.EditorControl(ECTL_GETINFO, &ei), TRUE);
    EXPECT_EQ(ei.EditorID, 2);
    host.switchTo(1);
    info.EditorControl(ECTL_GETINFO, &ei);
    EXPECT_EQ(ei.EditorID, 1);
    host.closeEditor(1);
    info.EditorControl(ECTL_GETINFO, &ei);
    EXPECT_EQ(ei.EditorID, 2) << "the editor current before comes back";

    info.EditorControl(ECTL_REDRAW, nullptr);
    info.EditorControl(ECTL_REDRAW, nullptr);
    EXPECT_EQ(host.redraws, 2);
    // The ECTL_GETINFO call made before any editor was open returned 0 but doesn't count as a
    // failure.
    EXPECT_TRUE(host.failures.empty());
    info.EditorControl(ECTL_SELECT, &ei);
    EXPECT_EQ(host.failures.size(), 1u) << "a command the emulator does not know is reported";
}
