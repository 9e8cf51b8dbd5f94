// The events of the dialog now running, for the host's dialog procedure: one
// procedure serves every dialog, and a dialog may open over another.
#pragma once

#include "ui.h"

namespace ui {

// Makes events the running dialog's while it lives, and puts back those of the
// dialog that ran before on every way out. firstItem is the host's number of
// the caller's item 0 (1 when the frame's record comes first).
class RunningEvents {
public:
    explicit RunningEvents(DialogEvents *events, int firstItem = 0)
        : previous_(current_), previousFirst_(first_)
    {
        current_ = events;
        first_ = firstItem;
    }
    ~RunningEvents()
    {
        current_ = previous_;
        first_ = previousFirst_;
    }
    RunningEvents(const RunningEvents &) = delete;
    RunningEvents &operator=(const RunningEvents &) = delete;

    // Null while no dialog with events runs.
    static DialogEvents *current() { return current_; }
    // The caller's number of the host's item, -1 for the frame's; and back.
    static int callerItem(int hostItem) { return hostItem >= first_ ? hostItem - first_ : -1; }
    static int hostItem(int callerItem) { return callerItem + first_; }

private:
    inline static DialogEvents *current_ = nullptr;
    inline static int first_ = 0;
    DialogEvents *previous_;
    int previousFirst_;
};

}  // namespace ui
