// The dialog that Shift and Duration share: a signed shift and two reference
// times, kept in step while the user types in any of the three boxes.
#pragma once

#include "../platform/far.h"
#include "../script/timestamp.h"

// The host hands the dialog procedure no pointer of its own (the parameter is
// 0), so the procedure and the command meet in this one module-level record.
// The host's dialog is modal: only one time dialog is ever open.
struct TimeDialog {
    // Item indices of the dialog.
    enum Item { ShiftLabel, ShiftBox, FirstLabel, FirstBox, SecondLabel, SecondBox, Original, Current, ItemCount };

    const char *shiftLabel = nullptr;
    const char *firstLabel = nullptr;
    Timestamp firstTime = 0;   // first box at a shift of zero
    const char *secondLabel = nullptr;
    Timestamp secondTime = 0;  // second box at a shift of zero
    Timestamp playerTime = kNoTime;
    const char *helpTopic = nullptr;
    Timestamp shift = 0;       // what the dialog shows; read by the command after it closes

    // True while the procedure itself sets box texts: a host that reports
    // those as edit changes must not make the handlers re-enter one another.
    bool settingTexts = false;

    // Stores the values for the next show and sets shift to 0. The labels must
    // outlive the dialog (language-file messages do).
    void prepare(const char *shiftLabel, const char *firstLabel, Timestamp firstTime,
                 const char *secondLabel, Timestamp secondTime, Timestamp playerTime,
                 const char *helpTopic);

    // Runs the dialog; true unless it was cancelled, and then shift holds the
    // chosen amount. Throws before opening when a time is negative.
    bool show();
};

extern TimeDialog timeDialog;

// The procedure handed to DialogEx; every message ends in DefDlgProc.
long WINAPI timeDialogProc(HANDLE dialog, int message, int param1, long param2);
