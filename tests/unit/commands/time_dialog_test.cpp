// The time dialog against a stand-in host: the items it hands to DialogEx, and
// how its procedure reads edited texts and passes every message on.
#include "commands/time_dialog.h"
#include "platform/far1/dialog_procedure.h"
#include "platform/far1/host_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs TimeDialog with the global hostInfo pointing at fakes, which record into the current test's
// FakeHost through the pointer fake. show() arrives in fakeDialogEx, which copies the items and
// the procedure and then runs whileOpen, the moment at which a test can send messages to the
// procedure as FAR would. Texts the procedure writes to boxes and messages it forwards land in
// texts and defaults. whileOpen and dialogResult have to be set before show(), and the fakes use
// fake unchecked, so they work only between SetUp and TearDown.
struct FakeHost {
    std::vector<FarDialogItem> items;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, count = 0;
    std::string help;
    FARWINDOWPROC proc = nullptr;
    // Starts at a value other than the expected 0, so the check after show() proves that DialogEx
    // was given it.
    long param = -7;
    int dialogResult = 0;
    std::map<int, std::string> texts;  // DM_SETTEXTPTR per item
    struct Call {
        HANDLE dialog;
        int message, param1;
        long param2;
    };
    std::vector<Call> defaults;
    std::function<void()> whileOpen;  // what the user does while the dialog is up
};
// The host table holds plain function pointers, which can't carry an object, so the fakes find the
// running test's host here.
FakeHost *fake = nullptr;

int WINAPI fakeDialogEx(int, int x1, int y1, int x2, int y2, const char *help, FarDialogItem *items,
                        int count, DWORD, DWORD, FARWINDOWPROC proc, long param)
{
    // The caller's array may be gone once show() returns, so the items are copied. A Mask is
    // copied as a pointer only, and its text has to outlive the call.
    fake->items.assign(items, items + count);
    fake->x1 = x1, fake->y1 = y1, fake->x2 = x2, fake->y2 = y2, fake->count = count;
    fake->help = help ? help : "";
    fake->proc = proc;
    fake->param = param;
    if (fake->whileOpen) fake->whileOpen();
    return fake->dialogResult;
}

long WINAPI fakeSend(HANDLE, int message, int item, long text)
{
    // The text arrives as a pointer in a long and is copied at once; a later text for the same
    // item replaces the earlier one.
    if (message == DM_SETTEXTPTR) fake->texts[item] = reinterpret_cast<const char *>(text);
    return 1;
}

long WINAPI fakeDefault(HANDLE dialog, int message, int param1, long param2)
{
    fake->defaults.push_back({dialog, message, param1, param2});
    // An arbitrary result, which the procedure can return only by passing on what it got from
    // here.
    return 4321;
}

// The buttons' texts and the command's menu item as the English language file has them.
const char *WINAPI fakeGetMsg(int, int id)
{
    if (id == MOriginal) return "&Original";
    if (id == MCurrent) return "&Current ";
    if (id == MShift) return "S&hift times...";
    return "";
}

class TimeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole table is saved because it is global: fakes left in it would reach later tests
        // and write through a null fake.
        saved_ = hostInfo;
        fake = &host;
        hostInfo.DialogEx = fakeDialogEx;
        hostInfo.SendDlgMessage = fakeSend;
        hostInfo.DefDlgProc = fakeDefault;
        hostInfo.GetMsg = fakeGetMsg;
    }
    void TearDown() override
    {
        hostInfo = saved_;
        fake = nullptr;
    }

    // An edited item on the heap, sized exactly, whose whole field is filled:
    // a reader that goes past the field trips the sanitizer.
    static std::unique_ptr<FarDialogItem> editedItem(const std::string &data, bool terminated)
    {
        auto item = std::make_unique<FarDialogItem>();
        std::memset(item->Data, 'x', sizeof item->Data);
        std::memcpy(item->Data, data.data(), data.size());
        if (terminated) item->Data[data.size()] = 0;
        return item;
    }

    FakeHost host;

private:
    PluginStartupInfo saved_{};
};

TEST_F(TimeDialogTest, ShowsTheEightItemsCentredAndGivesTheShiftUnlessCancelled)
{
    TimeDialog timeDialog(
        {"Shift &by", "&Start time", 4 * kSecond, "&End time", 7 * kSecond, kNoTime, "Shift"});
    host.dialogResult = 1;
    EXPECT_EQ(timeDialog.show(), Timestamp{0});
    EXPECT_EQ(host.x1, -1);
    EXPECT_EQ(host.y1, -1);
    EXPECT_EQ(host.x2, 49);
    EXPECT_EQ(host.y2, 7);
    EXPECT_EQ(host.help, "Shift");
    EXPECT_EQ(host.proc, &far1::dialogProcedure);
    EXPECT_EQ(host.param, 0);
    ASSERT_EQ(host.count, 9);  // and the frame

    struct Expected {
        int type, x1, y1, x2, focus;
        const char *mask;
        DWORD flags;
        int defaultButton;
        const char *text;
    } const expected[] = {
        {DI_TEXT, 5, 2, 14, 0, nullptr, 0, 0, "Shift &by"},
        {DI_FIXEDIT, 17, 2, 27, 1, "#9:99:99.99", DIF_MASKEDIT, 1, " 0:00:00.00"},
        {DI_TEXT, 5, 3, 14, 0, nullptr, 0, 0, "&Start time"},
        {DI_FIXEDIT, 18, 3, 27, 0, "9:99:99.99", DIF_MASKEDIT, 0, "0:00:04.00"},
        {DI_TEXT, 5, 4, 14, 0, nullptr, 0, 0, "&End time"},
        {DI_FIXEDIT, 18, 4, 27, 0, "9:99:99.99", DIF_MASKEDIT, 0, "0:00:07.00"},
        {DI_BUTTON, 31, 2, 42, 0, nullptr, DIF_BTNNOCLOSE, 0, "&Original"},
        {DI_BUTTON, 31, 3, 42, 0, nullptr, DIF_BTNNOCLOSE | DIF_DISABLE, 0, "&Current "},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        const FarDialogItem &item = host.items[i];
        const Expected &e = expected[i];
        EXPECT_EQ(item.Type, e.type);
        EXPECT_EQ(item.X1, e.x1);
        // Labels and boxes come in pairs on rows 2 to 4, so items 4 and 5 give 4 / 2 + 2 = 4. The
        // buttons start again at row 2: item 6 gives 6 - 4 = 2.
        EXPECT_EQ(item.Y1, i < 6 ? i / 2 + 2 : i - 4);
        EXPECT_EQ(item.X2, e.x2);
        EXPECT_EQ(item.Y2, 0);
        EXPECT_EQ(item.Focus, e.focus);
        if (e.mask)
            EXPECT_STREQ(item.Mask, e.mask);
        else
            EXPECT_EQ(item.Mask, nullptr);
        EXPECT_EQ(item.Flags, e.flags);
        EXPECT_EQ(item.DefaultButton, e.defaultButton);
        EXPECT_STREQ(item.Data, e.text);
    }
    // The frame, after the items: FAR's double box, titled with the command's name.
    const FarDialogItem &frame = host.items[8];
    EXPECT_EQ(frame.Type, DI_DOUBLEBOX);
    EXPECT_EQ(frame.X1, 3);
    EXPECT_EQ(frame.Y1, 1);
    EXPECT_EQ(frame.X2, 45);
    EXPECT_EQ(frame.Y2, 5);
    // The menu item "S&hift times..." loses its ampersand and its dots on the way to the title.
    EXPECT_STREQ(frame.Data, "Shift times");

    host.dialogResult = -1;
    EXPECT_EQ(timeDialog.show(), std::nullopt);
}

TEST_F(TimeDialogTest, CutsALongLabelToFitTheFieldWithItsTerminator)
{
    const std::string label(600, 'L');
    TimeDialog timeDialog({label.c_str(), "a", 0, "b", 0, 0, "Shift"});
    timeDialog.show();
    EXPECT_EQ(std::string(host.items[0].Data), label.substr(0, 511));
    EXPECT_EQ(host.items[7].Flags, DWORD{DIF_BTNNOCLOSE});  // a player time of 0 is a time
}

TEST_F(TimeDialogTest, ReadsEditedTextsWithinTheirFieldOnly)
{
    struct Case {
        int item;
        std::string data;
        bool terminated;
        // The text in box 1 is the shift itself. A start or end text gives its difference from the
        // initial time: 10 s - 4 s = 6 s for item 3, 5 s - 7 s = -2 s for item 5. An unreadable
        // text counts as kNoTime, and the subtraction is still applied to it.
        Timestamp shift;
    } const cases[] = {
        {1, " 0:00:06.00", false, 6 * kSecond},  // no terminator anywhere in the field
        {1, "-0:00:06.00", true, -6 * kSecond},
        {3, "0:00:10.00", false, 6 * kSecond},
        {5, "0:00:05.00", false, -2 * kSecond},
        {1, "", true, kNoTime},  // what follows the terminator is stale
        {3, "0:00", true, kNoTime - 4 * kSecond},
        {3, "0:00:10.0", true, kNoTime - 4 * kSecond},  // nine characters
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " \"" + c.data + "\"");
        TimeDialog timeDialog({"s", "f", 4 * kSecond, "e", 7 * kSecond, kNoTime, "Shift"});
        std::unique_ptr<FarDialogItem> item = editedItem(c.data, c.terminated);
        // Puts a readable time from the second character on, where the digits of a shift stand
        // after its sign, so a reader that ignored the terminator would meet 5 seconds.
        if (c.data.empty()) std::memcpy(item->Data + 1, "0:00:05.00", 10);
        host.whileOpen = [&] {
            host.proc(nullptr, DN_EDITCHANGE, c.item, reinterpret_cast<long>(item.get()));
        };
        host.dialogResult = 1;
        EXPECT_EQ(timeDialog.show(), c.shift);
    }
}

TEST_F(TimeDialogTest, PassesEveryMessageToTheDefaultProcedureAndReturnsItsResult)
{
    TimeDialog timeDialog({"s", "f", 4 * kSecond, "e", 7 * kSecond, kSecond, "Shift"});
    auto item = editedItem("0:00:10.00", true);
    const long edited = reinterpret_cast<long>(item.get());
    const FakeHost::Call calls[] = {
        {nullptr, DN_BTNCLICK, 6, 0},        {nullptr, DN_BTNCLICK, 7, 0},
        {nullptr, DN_EDITCHANGE, 3, edited}, {nullptr, DN_INITDIALOG, 0, 99},
        {nullptr, 0x4242, -3, -5},
    };
    HANDLE dialog = reinterpret_cast<HANDLE>(0x51);
    host.whileOpen = [&] {
        for (const FakeHost::Call &call : calls) {
            SCOPED_TRACE(call.message);
            // Emptied for each message, so a size of one below means exactly one forward.
            host.defaults.clear();
            EXPECT_EQ(host.proc(dialog, call.message, call.param1, call.param2), 4321);
            ASSERT_EQ(host.defaults.size(), 1u);
            EXPECT_EQ(host.defaults[0].dialog, dialog);
            EXPECT_EQ(host.defaults[0].message, call.message);
            EXPECT_EQ(host.defaults[0].param1, call.param1);
            EXPECT_EQ(host.defaults[0].param2, call.param2);
        }
    };
    timeDialog.show();
    // The last box edit left a shift of six seconds, shown in both other boxes.
    EXPECT_EQ(host.texts[1], " 0:00:06.00");
    // The end box moves from 7 s by the 6 s shift to 13 s; the two messages after the edit leave
    // it so.
    EXPECT_EQ(host.texts[5], "0:00:13.00");
}

}  // namespace
