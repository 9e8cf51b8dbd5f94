// The time dialog: its eight items, and the events that keep the shift box
// and the two time boxes in step.
#include "time_dialog.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

const char shiftMask[] = "#9:99:99.99";
const char timeMask[] = "9:99:99.99";
const HostString zeroShift = ascii<HostChar>(" 0:00:00.00");

// A box shows the time as the line will be written: held at zero and at
// 9:59:59.99, where the text itself would wrap. The shift is never limited.
TimeText<HostChar> shownTime(Timestamp value, Timestamp ceiling = kLatestLineTime)
{
    return TimeText<HostChar>(std::min(value > 0 ? value : 0, ceiling));
}

// The shift box's text: a blank or "-", then the time of the absolute value.
struct ShiftText {
    explicit ShiftText(Timestamp shift)
    {
        chars[0] = static_cast<HostChar>(shift < 0 ? '-' : ' ');
        formatTime(shift < 0 ? -shift : shift, chars.data() + 1, chars.data() + chars.size());
    }
    operator HostText() const { return {chars.data(), chars.size()}; }

    std::array<HostChar, kTimeTextLength + 1> chars{};
};

// The ten characters at pos as a time; -1 when they do not parse or the text
// is too short to hold them.
Timestamp timeAt(HostText text, std::size_t pos)
{
    if (text.size() < pos + kTimeTextLength) return kNoTime;
    return parseTime(text.data() + pos, text.data() + pos + kTimeTextLength);
}

ui::DialogItem makeItem(ui::DialogItem::Type type, int x1, int y1, int x2, HostText text)
{
    return {.type = type, .x1 = x1, .y1 = y1, .x2 = x2, .text = HostString(text)};
}

ui::DialogItem makeTimeBox(int y, Timestamp time)
{
    // Throws for a negative time.
    ui::DialogItem item =
        makeItem(ui::DialogItem::Type::FixedEdit, 18, y, 27, TimeText<HostChar>(time));
    item.mask = timeMask;
    return item;
}

}  // namespace

std::optional<Timestamp> TimeDialog::show()
{
    using Type = ui::DialogItem::Type;
    std::array<ui::DialogItem, ItemCount> items;
    items[ShiftLabel] = makeItem(Type::Text, 5, 2, 14, setup_.shiftLabel);
    items[ShiftBox] = makeItem(Type::FixedEdit, 17, 2, 27, zeroShift);
    items[ShiftBox].focus = true;
    items[ShiftBox].mask = shiftMask;
    items[ShiftBox].defaultButton = true;  // the host's own accept closes the dialog
    items[FirstLabel] = makeItem(Type::Text, 5, 3, 14, setup_.firstLabel);
    items[FirstBox] = makeTimeBox(3, setup_.firstTime);
    items[SecondLabel] = makeItem(Type::Text, 5, 4, 14, setup_.secondLabel);
    items[SecondBox] = makeTimeBox(4, setup_.secondTime);
    items[Original] = makeItem(Type::Button, 31, 2, 42, msg(MOriginal));
    items[Original].staysOpen = true;
    items[Current] = makeItem(Type::Button, 31, 3, 42, msg(MCurrent));
    items[Current].staysOpen = true;
    items[Current].disabled = setup_.playerTime < 0;  // no player to take a time from

    shift_ = 0;
    const HostString title = ui::commandName(setup_.command);
    ui::DialogSetup dialog;
    dialog.width = 49;
    dialog.height = 7;
    dialog.title = title.c_str();
    dialog.helpTopic = setup_.helpTopic;
    dialog.events = this;
    dialog.window = setup_.window;
    if (ui::runDialog(dialog, items) == -1) return std::nullopt;
    return shift_;
}

void TimeDialog::setBoxText(ui::Dialog &dialog, int item, HostText text)
{
    const bool wasSetting = settingTexts_;
    settingTexts_ = true;
    dialog.setText(item, text);
    settingTexts_ = wasSetting;
}

// Both time boxes at the present shift, but for the one the user is typing in.
void TimeDialog::showShifted(ui::Dialog &dialog, int skipped)
{
    if (skipped != FirstBox) setBoxText(dialog, FirstBox, shownTime(setup_.firstTime + shift_));
    if (skipped != SecondBox)
        setBoxText(dialog, SecondBox, shownTime(setup_.secondTime + shift_, setup_.secondCeiling));
}

void TimeDialog::reset(ui::Dialog &dialog)
{
    shift_ = 0;
    setBoxText(dialog, ShiftBox, zeroShift);
    showShifted(dialog, -1);
}

void TimeDialog::takePlayerTime(ui::Dialog &dialog)
{
    shift_ = setup_.playerTime - setup_.firstTime;
    setBoxText(dialog, ShiftBox, ShiftText(shift_));
    showShifted(dialog, -1);
}

void TimeDialog::clicked(ui::Dialog &dialog, int item)
{
    if (item == Original) reset(dialog);
    if (item == Current) takePlayerTime(dialog);
}

// A time that does not parse counts as -1, the value parseTime gives for it.
void TimeDialog::edited(ui::Dialog &dialog, int item, HostText text)
{
    if (settingTexts_) return;
    if (item == ShiftBox) {
        shift_ = timeAt(text, 1);
        if (!text.empty() && text[0] == '-') shift_ = -shift_;
    } else if (item == FirstBox) {
        shift_ = timeAt(text, 0) - setup_.firstTime;
    } else if (item == SecondBox) {
        shift_ = timeAt(text, 0) - setup_.secondTime;
    } else {
        return;
    }
    if (item != ShiftBox) setBoxText(dialog, ShiftBox, ShiftText(shift_));
    showShifted(dialog, item);
}
