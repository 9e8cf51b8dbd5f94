// Saves the editor's cursor and scroll position and puts them back on every way out.
#pragma once

#include "editor_state.h"

class PositionGuard {
public:
    PositionGuard();
    explicit PositionGuard(const EditorState &position) : saved(position) {}
    ~PositionGuard();
    PositionGuard(const PositionGuard &) = delete;
    PositionGuard &operator=(const PositionGuard &) = delete;

    // Back to the saved line, screen column, top line, left position and overtype.
    void restore();

    EditorState saved;
    bool dontRestore = false;
};
