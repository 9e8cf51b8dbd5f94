// A dialog framed with its frame's record first (FAR 1.7x): the host sees the
// frame as item 0 and the caller's items from 1, while the caller's events,
// texts and closing item keep the caller's own numbers.
#include "platform/far1/dialog_procedure.h"
#include "platform/far1/host_info.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The test puts three fake callbacks into the host table, runs a dialog of one edit and two
// buttons, and compares both sides of the numbering. The fake dialog call copies the records it
// receives, sends two clicks through the dialog procedure, types into the edit and returns a
// closing item. The fakes are plain functions without a context argument, so they reach the test's
// FakeHost through the global pointer, which must be set before the dialog runs.
struct FakeHost {
    std::vector<FarDialogItem> records;
    std::vector<std::pair<int, std::string>> setTexts;  // DM_SETTEXTPTR: host item, text
};
FakeHost *fake = nullptr;

int WINAPI fakeDialogEx(int, int, int, int, int, const char *, FarDialogItem *items, int count,
                        DWORD, DWORD, FARWINDOWPROC proc, long)
{
    fake->records.assign(items, items + count);
    proc(nullptr, DN_BTNCLICK, 0, 0);  // the frame: no item of the caller's
    // Host item 2 is the caller's item 1, the OK button, so the click list ends as {1}.
    proc(nullptr, DN_BTNCLICK, 2, 0);
    // Record 1 is the caller's edit, so this text must come back in items[0].text.
    std::strcpy(items[1].Data, "typed");
    // Host item 3 is the Go button, which the caller must see as 2.
    return 3;
}

long WINAPI fakeSend(HANDLE, int message, int item, long text)
{
    if (message == DM_SETTEXTPTR)
        fake->setTexts.emplace_back(item, reinterpret_cast<const char *>(text));
    return 1;
}

long WINAPI fakeDefault(HANDLE, int, int, long) { return 0; }

struct Events : ui::DialogEvents {
    std::vector<int> clicks;
    void clicked(ui::Dialog &dialog, int item) override
    {
        clicks.push_back(item);
        // Caller's item 0 must reach the host as item 1, behind the frame.
        dialog.setText(0, "set");
    }
    void edited(ui::Dialog &, int, HostText) override {}
};

TEST(DialogFrame, FirstFrameRecordLeavesTheCallersNumbersTheirs)
{
    FakeHost host;
    fake = &host;
    const PluginStartupInfo saved = hostInfo;
    hostInfo.DialogEx = fakeDialogEx;
    hostInfo.SendDlgMessage = fakeSend;
    hostInfo.DefDlgProc = fakeDefault;

    using Type = ui::DialogItem::Type;
    auto item = [](Type type, int x1, int y, const char *text) {
        return ui::DialogItem{.type = type, .x1 = x1, .y1 = y, .x2 = x1 + 5, .text = text};
    };
    std::vector<ui::DialogItem> items = {item(Type::Edit, 5, 2, ""), item(Type::Button, 5, 3, "OK"),
                                         item(Type::Button, 12, 3, "Go")};
    Events events;
    ui::DialogSetup setup;
    setup.width = 30;
    setup.height = 6;
    setup.title = "Title";
    setup.frameFirst = true;
    setup.events = &events;
    const int closedBy = ui::runDialog(setup, items);
    // Restored before the first ASSERT, which leaves the test on failure and would otherwise keep
    // the fakes installed for later tests.
    hostInfo = saved;
    fake = nullptr;

    ASSERT_EQ(host.records.size(), 4u);
    const FarDialogItem &frame = host.records[0];
    EXPECT_EQ(frame.Type, DI_DOUBLEBOX);
    // A 30 by 6 dialog has last column 29 and last row 5, so this frame leaves three columns and
    // one row free on each side.
    EXPECT_EQ((std::vector<int>{frame.X1, frame.Y1, frame.X2, frame.Y2}),
              (std::vector<int>{3, 1, 26, 4}));
    EXPECT_STREQ(frame.Data, "Title");
    EXPECT_EQ(host.records[1].Type, DI_EDIT);
    EXPECT_STREQ(host.records[3].Data, "Go");
    EXPECT_EQ(events.clicks, std::vector<int>{1});
    ASSERT_EQ(host.setTexts.size(), 1u);
    EXPECT_EQ(host.setTexts[0], (std::pair<int, std::string>{1, "set"}));
    EXPECT_EQ(closedBy, 2);
    EXPECT_EQ(items[0].text, "typed");
}

}  // namespace
