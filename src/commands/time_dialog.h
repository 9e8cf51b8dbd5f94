// The dialog that Shift and Duration share: a signed shift and two reference
// times, kept in step while the user types in any of the three boxes.
#pragma once

#include "../script/timestamp.h"
#include "../ui/ui.h"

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
    ui::WindowId window = nullptr;  // each use of the dialog is a window of its own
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

    explicit TimeDialog(const TimeDialogSetup &setup) : setup(setup) {}

    // Runs the dialog; true unless it was cancelled, and then shift holds the
    // chosen amount. Throws before opening when a time is negative.
    bool show();

    void clicked(ui::Dialog &dialog, int item) override;
    void edited(ui::Dialog &dialog, int item, HostText text) override;

    const TimeDialogSetup setup;
    Timestamp shift = 0;  // what the dialog shows; read by the command after it closes

private:
    void setBoxText(ui::Dialog &dialog, int item, HostText text);
    void reset(ui::Dialog &dialog);
    void takePlayerTime(ui::Dialog &dialog);
    void showShifted(ui::Dialog &dialog, int skipped);

    // True while the dialog itself sets box texts: a host that reports those
    // as edit changes must not make the handlers re-enter one another.
    bool settingTexts_ = false;
};
