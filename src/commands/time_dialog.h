// The dialog that Shift and Duration share: a signed shift and two reference
// times, kept in step while the user types in any of the three boxes.
#pragma once

#include "../script/timestamp.h"
#include "../ui/ui.h"

#include <optional>

// What a time dialog shows; the three labels are required (the item texts
// are copied from them).
struct TimeDialogSetup {
    const HostChar *shiftLabel = nullptr;
    const HostChar *firstLabel = nullptr;
    Timestamp firstTime = 0;  // first box at a shift of zero
    const HostChar *secondLabel = nullptr;
    Timestamp secondTime = 0;        // second box at a shift of zero
    Timestamp playerTime = kNoTime;  // none: the Current button is disabled
    const char *helpTopic = nullptr;
    MessageId command = MShift;  // the menu item whose name is the dialog's title
    ui::Window window = ui::Window::None;  // each use of the dialog is a window of its own
    // The most the second box shows: what it stands for once the line is
    // written with its times held at 9:59:59.99.
    Timestamp secondCeiling = kLatestLineTime;
};

class TimeDialog : public ui::DialogEvents {
public:
    // Item indices of the dialog.
    enum Item {
        ShiftLabel,
        ShiftBox,
        FirstLabel,
        FirstBox,
        SecondLabel,
        SecondBox,
        Original,
        Current,
        ItemCount
    };

    explicit TimeDialog(const TimeDialogSetup &setup) : setup_(setup) {}

    // Runs the dialog; the amount it shows when it closes, nothing when it was
    // cancelled. Throws before opening when a time is negative.
    std::optional<Timestamp> show();

    void clicked(ui::Dialog &dialog, int item) override;
    void edited(ui::Dialog &dialog, int item, HostText text) override;

private:
    const TimeDialogSetup setup_;
    Timestamp shift_ = 0;  // what the shift box shows
    void setBoxText(ui::Dialog &dialog, int item, HostText text);
    void reset(ui::Dialog &dialog);
    void takePlayerTime(ui::Dialog &dialog);
    void showShifted(ui::Dialog &dialog, int skipped);

    // True while the dialog itself sets box texts: a host that reports those
    // as edit changes must not make the handlers re-enter one another.
    bool settingTexts_ = false;
};
