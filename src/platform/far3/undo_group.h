// One undo step for everything written while it lives: ECTL_UNDOREDO EUR_BEGIN
// for the current editor when made, EUR_END for the same editor when it ends, on
// every way out (an unmatched BEGIN would fold the user's next edits into the
// command's step). FAR drops a group with nothing in it.
#pragma once

#include "far3_host.h"

class UndoGroup {
public:
    UndoGroup() : editorId_(far3host::currentEditorId())
    {
        if (editorId_ != -1 && !send(far3::EUR_BEGIN)) editorId_ = -1;
    }
    ~UndoGroup()
    {
        if (editorId_ != -1) send(far3::EUR_END);
    }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    bool send(far3::EDITOR_UNDOREDO_COMMANDS command) const
    {
        far3::EditorUndoRedo request{};
        request.StructSize = sizeof request;
        request.Command = command;
        return far3host::editorControl(far3::ECTL_UNDOREDO, &request, editorId_) != 0;
    }

    std::intptr_t editorId_;
};
