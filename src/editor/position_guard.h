// Saves the editor's cursor and scroll position and puts them back on every way out.
#pragma once

#include "editor_state.h"

class PositionGuard {
public:
    PositionGuard();
    explicit PositionGuard(const EditorState &position) : saved_(position) {}
    ~PositionGuard();
    PositionGuard(const PositionGuard &) = delete;
    PositionGuard &operator=(const PositionGuard &) = delete;

    // Back to the saved line, screen column, top line, left position and overtype.
    void restore();
    // Leaves the cursor where it then is on the way out: for a command that
    // moved it on purpose, or a walk that never moved it.
    void keep() { keep_ = true; }

    // The editor as it was when the guard was made.
    const EditorState &saved() const { return saved_; }

private:
    EditorState saved_;
    bool keep_ = false;
};
