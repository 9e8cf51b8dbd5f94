// The emulated FAR runs a dialog step by step: the procedure's notifications,
// the texts set through the host, and the result and texts given back.
#include "far_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Opens dialogs in the emulated host and checks what the dialog procedure is told, which texts
// come back and which failures the host notes. A test queues a list of DialogStep in
// host.dialogAnswers, mostly through run(), and DialogEx plays it, calling recordingProc, which
// logs into seen. The procedures get no context, so they reach the host through the global info,
// which SetUp fills from the fixture's own FarHost before a dialog opens. The MaskedField test
// needs no host and calls maskAllows directly.
PluginStartupInfo info;
std::vector<std::string> seen;  // what the procedure was told, in order
bool mirrorEdits = false;       // item 1's edits are copied into item 2

long WINAPI recordingProc(HANDLE dialog, int msg, int param1, long param2)
{
    // For this message param2 is the last argument of DialogEx, so run()'s 9 is logged as "init
    // 9".
    if (msg == DN_INITDIALOG) seen.push_back("init " + std::to_string(param2));
    if (msg == DN_BTNCLICK) seen.push_back("click " + std::to_string(param1));
    if (msg == DN_EDITCHANGE) {
        // This interface carries pointers in a long, so the casts here and below need a target
        // where a long can hold a pointer.
        const auto *item =
            reinterpret_cast<const FarDialogItem *>(static_cast<std::intptr_t>(param2));
        // Logged before the sets below, so that notices raised from inside them come later in
        // seen.
        seen.push_back("edit " + std::to_string(param1) + " " + itemText(*item));
        if (mirrorEdits && param1 == 1)
            info.SendDlgMessage(dialog, DM_SETTEXTPTR, 2,
                                static_cast<long>(reinterpret_cast<std::intptr_t>(item->Data)));
        if (mirrorEdits &&
            param1 == 2) {  // a careless handler that writes back twice: it re-enters and fans out
            info.SendDlgMessage(dialog, DM_SETTEXTPTR, 1,
                                static_cast<long>(reinterpret_cast<std::intptr_t>(item->Data)));
            info.SendDlgMessage(dialog, DM_SETTEXTPTR, 1,
                                static_cast<long>(reinterpret_cast<std::intptr_t>(item->Data)));
        }
    }
    return info.DefDlgProc(dialog, msg, param1, param2);
}

struct DialogTest : ::testing::Test {
    // gtest builds a new fixture for each test, so failures, dialogs and queued answers start out
    // empty.
    FarHost host;
    FarDialogItem items[4]{};

    void SetUp() override
    {
        info = host.startupInfo("module");
        seen.clear();
        mirrorEdits = false;
        items[0].Type = DI_TEXT;
        std::strcpy(items[0].Data, "Label");
        items[1].Type = DI_FIXEDIT;
        items[1].Focus = 1;
        std::strcpy(items[1].Data, "first");
        items[2].Type = DI_EDIT;
        std::strcpy(items[2].Data, "second");
        items[3].Type = DI_BUTTON;
        // Lets a click be followed by further steps; without the flag the click closes the dialog.
        items[3].Flags = DIF_BTNNOCLOSE;
        std::strcpy(items[3].Data, "&Button");
    }

    // Queues one answer list for the one dialog it opens. The items are passed as they stand and
    // receive the resulting texts, so a second run in the same test starts from what the first
    // left, unless the test sets them again.
    int run(std::vector<DialogStep> steps)
    {
        host.dialogAnswers.push_back(std::move(steps));
        return info.DialogEx(info.ModuleNumber, -1, -1, 43, 5, "Topic", items, 4, 0, 0,
                             recordingProc, 9);
    }
};

}  // namespace

TEST_F(DialogTest, NotifiesTypingAndClicksAndGivesTheTextsBack)
{
    const int result = run({{DialogStep::Type, 2, "typed", 10},
                            {DialogStep::Click, 3, "", 11},
                            {DialogStep::Check, 2, "typed", 12},
                            {DialogStep::Accept, -1, "", 13}});
    EXPECT_EQ(result, 3) << "accept returns the item with focus: the last one used";
    EXPECT_EQ(seen, (std::vector<std::string>{"init 9", "edit 2 typed", "click 3"}));
    EXPECT_STREQ(items[2].Data, "typed");
    ASSERT_EQ(host.dialogs.size(), 1u);
    const DialogRecord &record = host.dialogs[0];
    EXPECT_EQ(itemText(record.items[2]), "second") << "the record keeps the items as opened";
    EXPECT_EQ(record.width, 43);
    EXPECT_EQ(record.height, 5);
    EXPECT_EQ(record.helpTopic, "Topic");
    EXPECT_EQ(record.result, 3);
    EXPECT_TRUE(host.failures.empty());
}

TEST_F(DialogTest, ClosesOnAButtonUnlessItStaysOpen)
{
    items[3].Flags = 0;
    EXPECT_EQ(run({{DialogStep::Click, 3, "", 10}}), 3);

    items[3].Flags = DIF_BTNNOCLOSE;
    // The click no longer closes, and no step follows, so the host gives -1 and blames the last
    // step's line, 20.
    EXPECT_EQ(run({{DialogStep::Click, 3, "", 20}}), -1);
    ASSERT_EQ(host.failures.size(), 1u) << "left open after the last step";
    EXPECT_EQ(host.failureLine, 20);
}

TEST_F(DialogTest, ReportsAFailedCheckAndStepsAfterClosingWithTheirLines)
{
    // A failed check does not stop the play: Cancel still closes the dialog, and the Accept left
    // over is the second failure. failureLine stays at 30, the line of the first.
    run({{DialogStep::Check, 1, "other", 30},
         {DialogStep::Cancel, -1, "", 31},
         {DialogStep::Accept, 1, "", 32}});
    ASSERT_EQ(host.failures.size(), 2u);
    EXPECT_EQ(host.failures[0], "expected item 1 \"other\", seen \"first\"");
    EXPECT_EQ(host.failureLine, 30);
    EXPECT_NE(host.failures[1].find("unused answer"), std::string::npos);
}

TEST_F(DialogTest, RefusesWhatNoUserCanDo)
{
    items[2].Flags = DIF_DISABLE;
    const std::vector<DialogStep> refused[] = {
        {{DialogStep::Type, 0, "x", 1}},  // a label
        {{DialogStep::Type, 2, "x", 1}},  // disabled
        {{DialogStep::Click, 1, "", 1}},  // not a button
        {{DialogStep::Check, 9, "", 1}},  // no such item
    };
    for (const auto &steps : refused) {
        // Failures pile up in the host, so they are cleared to show that a refused step adds
        // exactly one, with no second complaint about the dialog being left open.
        host.failures.clear();
        EXPECT_EQ(run(steps), -1);
        EXPECT_EQ(host.failures.size(), 1u) << host.failures.size();
    }
    host.failures.clear();
    // Called directly because run() would queue an answer list, and this case needs a dialog that
    // has none.
    EXPECT_EQ(
        info.DialogEx(info.ModuleNumber, -1, -1, 43, 5, "T", items, 4, 0, 0, recordingProc, 0), -1);
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_NE(host.failures[0].find("unexpected dialog"), std::string::npos);
}

// A masked field: typing leaves only what the mask allows, and a plugin that gives
// it another text would read back one it did not set.
TEST_F(DialogTest, HoldsAMaskedFieldToItsMask)
{
    items[1].Flags = DIF_MASKEDIT;
    items[1].Mask = "99:99";
    std::strcpy(items[1].Data, "12:34");
    EXPECT_EQ(run({{DialogStep::Type, 1, "56:78", 1}, {DialogStep::Accept, 1, "", 1}}), 1);
    EXPECT_TRUE(host.failures.empty());
    // A step gives the text the field should end up with, separators included: "5678" has four
    // characters where the mask has five places.
    EXPECT_EQ(run({{DialogStep::Type, 1, "5678", 1}}), -1);
    EXPECT_EQ(host.failures.size(), 1u) << "typing skips the separator";
    host.failures.clear();
    std::strcpy(items[1].Data, "1:2");
    run({{DialogStep::Accept, 1, "", 1}});
    EXPECT_EQ(host.failures.size(), 1u) << "a text the mask does not allow, from the plugin";
}

TEST_F(DialogTest, SetTextPtrNotifiesOnlyALessCarefulHost)
{
    mirrorEdits = true;
    run({{DialogStep::Type, 1, "abc", 1},
         {DialogStep::Check, 2, "abc", 2},
         {DialogStep::Cancel, -1, "", 3}});
    // By default a text set by the procedure raises no notice, so the copy into item 2 goes
    // unlogged although the Check sees it.
    EXPECT_EQ(seen, (std::vector<std::string>{"init 9", "edit 1 abc"}));
    EXPECT_TRUE(host.failures.empty());

    seen.clear();
    // Now each set calls the procedure again: edit 1 sets item 2, and edit 2 sets item 1 twice, so
    // the calls double with each round until the host's depth limit. However many branches reach
    // it, one failure is expected.
    host.setTextNotifies = true;
    run({{DialogStep::Type, 1, "xyz", 1}, {DialogStep::Cancel, -1, "", 2}});
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[2], "edit 2 xyz") << "the text set by the procedure comes back as an edit";
    ASSERT_EQ(host.failures.size(), 1u) << "handlers that keep re-entering are stopped";
    EXPECT_NE(host.failures[0].find("deep"), std::string::npos);
}

TEST_F(DialogTest, GetTextPtrCopiesTheCurrentText)
{
    // Static so that the lambda can use them without a capture; with one it would not convert to a
    // procedure pointer.
    static long length = -1;
    static char copy[600];
    auto proc = [](HANDLE dialog, int msg, int param1, long param2) -> long {
        if (msg == DN_INITDIALOG) {
            // A param2 of 0 asks for the length alone, without the terminator: 6 for "second". The
            // second call copies the text.
            length = info.SendDlgMessage(dialog, DM_GETTEXTPTR, 2, 0);
            info.SendDlgMessage(dialog, DM_GETTEXTPTR, 2,
                                static_cast<long>(reinterpret_cast<std::intptr_t>(copy)));
        }
        return info.DefDlgProc(dialog, msg, param1, param2);
    };
    // Queued by hand, since run() would pass recordingProc instead of this lambda.
    host.dialogAnswers.push_back({{DialogStep::Cancel, -1, "", 1}});
    info.DialogEx(info.ModuleNumber, -1, -1, 43, 5, "T", items, 4, 0, 0, proc, 0);
    EXPECT_EQ(length, 6);
    EXPECT_STREQ(copy, "second");
}

TEST_F(DialogTest, DefaultHandlerAnswersAsFarDoes)
{
    EXPECT_EQ(info.DefDlgProc(nullptr, DN_BTNCLICK, 3, 0), FALSE);
    EXPECT_EQ(info.DefDlgProc(nullptr, DN_EDITCHANGE, 1, 0), TRUE);
    EXPECT_EQ(info.DefDlgProc(nullptr, DN_INITDIALOG, 0, 0), 0);
}

TEST_F(DialogTest, HoldsWhatFarsItemsHoldAndCutsTheRest)
{
    // Data: 511 bytes, even when the plugin leaves no terminator in the field.
    std::memset(items[2].Data, 'd', sizeof items[2].Data);
    // The field is full of 'd' with no zero, and 511 are read; the 600 typed into item 1 are
    // likewise cut to 511.
    run({{DialogStep::Check, 2, std::string(511, 'd'), 1},
         {DialogStep::Type, 1, std::string(600, 't'), 2},
         {DialogStep::Check, 1, std::string(511, 't'), 3},
         {DialogStep::Cancel, -1, "", 4}});
    EXPECT_EQ(host.dialogs[0].texts[2], std::string(511, 'd'));
    EXPECT_TRUE(host.failures.empty());

    // DIF_VAREDIT: one byte less than the plugin's buffer, given back into that buffer.
    char buffer[8] = "var";
    items[2].Flags = DIF_VAREDIT;
    // Eight bytes leave room for seven characters and the zero, so "longer text" becomes "longer "
    // with its space, both in the edit notice and in the buffer.
    items[2].Ptr.PtrLength = sizeof buffer;
    items[2].Ptr.PtrData = buffer;
    seen.clear();
    run({{DialogStep::Check, 2, "var", 1},
         {DialogStep::Type, 2, "longer text", 2},
         {DialogStep::Accept, -1, "", 3}});
    EXPECT_EQ(seen, (std::vector<std::string>{"init 9", "edit 2 longer "}));
    EXPECT_EQ(items[2].Ptr.PtrData, buffer) << "the item still points at the plugin's buffer";
    EXPECT_STREQ(buffer, "longer ");
    // The record of this second dialog is the last one, and its texts are those at opening, so it
    // still says "var" after the typing.
    EXPECT_EQ(host.dialogs.back().texts[2], "var");
    EXPECT_TRUE(host.failures.empty());
}

// A masked field holds only what typing and deleting can leave in it.
TEST(MaskedField, HoldsOnlyWhatTheMaskAllows)
{
    // `9` takes a digit or a blank, and `#` also a sign. Separators must match the mask, and so
    // must the length: "0:00:10.00" has 10 characters against the 11 of "#9:99:99.99".
    const struct {
        const char16_t *mask, *text;
        bool allowed;
    } cases[] = {
        {u"#9:99:99.99", u" 0:00:10.00", true},
        {u"#9:99:99.99", u"-0:00:10.00", true},
        {u"9:99:99.99", u"0:00:1 .00", true},    // a place Del emptied
        {u"9:99:99.99", u"-:00:10.00", false},   // `9` takes no sign
        {u"9:99:99.99", u"0:00:10:00", false},   // a separator is the mask's
        {u"#9:99:99.99", u"0:00:10.00", false},  // always the mask's length
        {u"9:99:99.99", u"0:0a:10.00", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(maskAllows(c.mask, c.text), c.allowed)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}
