// The events of the dialog now running, for the host's dialog procedure: one
// procedure serves every dialog, and a dialog may open over another.
#pragma once

#include "ui.h"

namespace ui {

// Makes events the running dialog's while it lives, and puts back those of the
// dialog that ran before on every way out.
class RunningEvents {
public:
    explicit RunningEvents(DialogEvents *events) : previous_(current_) { current_ = events; }
    ~RunningEvents() { current_ = previous_; }
    RunningEvents(const RunningEvents &) = delete;
    RunningEvents &operator=(const RunningEvents &) = delete;

    // Null while no dialog with events runs.
    static DialogEvents *current() { return current_; }

private:
    inline static DialogEvents *current_ = nullptr;
    DialogEvents *previous_;
};

}  // namespace ui
