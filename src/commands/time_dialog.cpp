// The time dialog: its eight items, and the procedure that keeps the shift box
// and the two time boxes in step.
#include "time_dialog.h"

#include "../plugin/dialog_items.h"
#include "../plugin/host.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

TimeDialog timeDialog;

namespace {

const char shiftMask[] = "#9:99:99.99";
const char timeMask[] = "9:99:99.99";
const char zeroShift[] = " 0:00:00.00";

// A box text with its terminator: a sign and ten characters of time at most.
using BoxText = std::array<char, 12>;

// A box never shows a negative time, though the shift itself is never limited.
BoxText shownTime(Timestamp value)
{
    BoxText text{};
    formatTime(value > 0 ? value : 0, text.data(), text.data() + kTimeTextLength);
    return text;
}

// A blank or "-", then the time of the absolute value.
BoxText shiftText(Timestamp shift)
{
    BoxText text{};
    text[0] = shift < 0 ? '-' : ' ';
    formatTime(shift < 0 ? -shift : shift, text.data() + 1, text.data() + 1 + kTimeTextLength);
    return text;
}

// The ten characters at pos as a time; -1 when they do not parse or the text
// is too short to hold them.
Timestamp timeAt(std::string_view text, std::size_t pos)
{
    if (text.size() < pos + kTimeTextLength) return kNoTime;
    return parseTime(text.data() + pos, text.data() + pos + kTimeTextLength);
}

void setBoxText(HANDLE dialog, int item, const BoxText &text)
{
    const bool wasSetting = timeDialog.settingTexts;
    timeDialog.settingTexts = true;
    hostInfo.SendDlgMessage(dialog, DM_SETTEXTPTR, item,
                            static_cast<long>(reinterpret_cast<std::intptr_t>(text.data())));
    timeDialog.settingTexts = wasSetting;
}

void reset(HANDLE dialog, TimeDialog &d)
{
    d.shift = 0;
    BoxText zero{};
    std::memcpy(zero.data(), zeroShift, sizeof zeroShift);
    setBoxText(dialog, TimeDialog::ShiftBox, zero);
    setBoxText(dialog, TimeDialog::FirstBox, shownTime(d.firstTime));
    setBoxText(dialog, TimeDialog::SecondBox, shownTime(d.secondTime));
}

void takePlayerTime(HANDLE dialog, TimeDialog &d)
{
    d.shift = d.playerTime - d.firstTime;
    setBoxText(dialog, TimeDialog::ShiftBox, shiftText(d.shift));
    setBoxText(dialog, TimeDialog::FirstBox, shownTime(d.firstTime + d.shift));
    setBoxText(dialog, TimeDialog::SecondBox, shownTime(d.secondTime + d.shift));
}

// A time that does not parse counts as -1, the value parseTime gives for it.
void shiftEdited(HANDLE dialog, TimeDialog &d, std::string_view text)
{
    d.shift = timeAt(text, 1);
    if (!text.empty() && text[0] == '-') d.shift = -d.shift;
    setBoxText(dialog, TimeDialog::FirstBox, shownTime(d.firstTime + d.shift));
    setBoxText(dialog, TimeDialog::SecondBox, shownTime(d.secondTime + d.shift));
}

void firstEdited(HANDLE dialog, TimeDialog &d, std::string_view text)
{
    d.shift = timeAt(text, 0) - d.firstTime;
    setBoxText(dialog, TimeDialog::ShiftBox, shiftText(d.shift));
    setBoxText(dialog, TimeDialog::SecondBox, shownTime(d.secondTime + d.shift));
}

void secondEdited(HANDLE dialog, TimeDialog &d, std::string_view text)
{
    d.shift = timeAt(text, 0) - d.secondTime;
    setBoxText(dialog, TimeDialog::ShiftBox, shiftText(d.shift));
    setBoxText(dialog, TimeDialog::FirstBox, shownTime(d.firstTime + d.shift));
}

FarDialogItem makeItem(int type, int x1, int y1, int x2, const char *text)
{
    FarDialogItem item{};
    item.Type = type;
    item.X1 = x1;
    item.Y1 = y1;
    item.X2 = x2;
    if (text) setItemText(item, text);
    return item;
}

FarDialogItem makeTimeBox(int y, Timestamp time)
{
    FarDialogItem item = makeItem(DI_FIXEDIT, 16, y, 25, nullptr);
    item.Mask = timeMask;
    item.Flags = DIF_MASKEDIT;
    formatTime(time, item.Data, item.Data + kTimeTextLength);  // throws for a negative time
    item.Data[kTimeTextLength] = 0;
    return item;
}

}  // namespace

void TimeDialog::prepare(const char *shiftLabel_, const char *firstLabel_, Timestamp firstTime_,
                         const char *secondLabel_, Timestamp secondTime_, Timestamp playerTime_,
                         const char *helpTopic_)
{
    shiftLabel = shiftLabel_;
    firstLabel = firstLabel_;
    firstTime = firstTime_;
    secondLabel = secondLabel_;
    secondTime = secondTime_;
    playerTime = playerTime_;
    helpTopic = helpTopic_;
    shift = 0;
}

bool TimeDialog::show()
{
    FarDialogItem items[ItemCount];
    items[ShiftLabel] = makeItem(DI_TEXT, 3, 1, 12, "Shift &by");
    items[ShiftBox] = makeItem(DI_FIXEDIT, 15, 1, 25, zeroShift);
    items[ShiftBox].Focus = 1;
    items[ShiftBox].Mask = shiftMask;
    items[ShiftBox].Flags = DIF_MASKEDIT;
    items[ShiftBox].DefaultButton = 1;  // the host's own accept closes the dialog
    items[FirstLabel] = makeItem(DI_TEXT, 3, 2, 12, "&Start time");
    items[FirstBox] = makeTimeBox(2, firstTime);
    items[SecondLabel] = makeItem(DI_TEXT, 3, 3, 12, "&End time");
    items[SecondBox] = makeTimeBox(3, secondTime);
    items[Original] = makeItem(DI_BUTTON, 29, 1, 40, msg(MOriginal));
    items[Original].Flags = DIF_BTNNOCLOSE;
    items[Current] = makeItem(DI_BUTTON, 29, 2, 40, msg(MCurrent));
    items[Current].Flags = DIF_BTNNOCLOSE;
    if (playerTime < 0) items[Current].Flags |= DIF_DISABLE;  // no player to take a time from

    if (shiftLabel) setItemText(items[ShiftLabel], shiftLabel);
    if (firstLabel) setItemText(items[FirstLabel], firstLabel);
    if (secondLabel) setItemText(items[SecondLabel], secondLabel);

    const int result = hostInfo.DialogEx(hostInfo.ModuleNumber, -1, -1, 43, 5, helpTopic, items,
                                         ItemCount, 0, 0, timeDialogProc, 0);
    return result != -1;
}

long WINAPI timeDialogProc(HANDLE dialog, int message, int param1, long param2)
{
    TimeDialog &d = timeDialog;
    if (message == DN_BTNCLICK) {
        if (param1 == TimeDialog::Original) reset(dialog, d);
        if (param1 == TimeDialog::Current) takePlayerTime(dialog, d);
    } else if (message == DN_EDITCHANGE && !d.settingTexts) {
        const auto &item = *reinterpret_cast<const FarDialogItem *>(param2);
        if (param1 == TimeDialog::ShiftBox) shiftEdited(dialog, d, itemText(item));
        if (param1 == TimeDialog::FirstBox) firstEdited(dialog, d, itemText(item));
        if (param1 == TimeDialog::SecondBox) secondEdited(dialog, d, itemText(item));
    }
    return hostInfo.DefDlgProc(dialog, message, param1, param2);
}
