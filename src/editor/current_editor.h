// The facade over the host's current editor: the cursor line, and walks over
// lines that move the cursor onto each one (a numbered read would make FAR walk
// its line list each time).
#pragma once

#include "editor_line.h"
#include "position_guard.h"

#include "../plugin/host.h"

class CurrentEditor {
public:
    EditorLine getLine();

    // Visits lines first..last-1 (first -1: the cursor line; last -1: the end of
    // the file) until predicate(line) is true. On a match the cursor stays on
    // that line, centred; otherwise the position is restored.
    template <typename Predicate>
    bool findLine(int first, int last, Predicate predicate);

    // Visits the same range, calling action(line) on every line, then restores.
    template <typename Action>
    void forEachLine(int first, int last, Action action);

    bool redrawPending = false;

private:
    // Moves the cursor through the range; visit returns true to stop there.
    template <typename Visit>
    bool walk(PositionGuard &guard, int first, int last, Visit &visit);
};

extern CurrentEditor currentEditor;

template <typename Visit>
bool CurrentEditor::walk(PositionGuard &guard, int first, int last, Visit &visit)
{
    const EditorInfo &saved = guard.saved;
    if (first == -1) first = saved.CurLine;
    if (last == -1) last = saved.TotalLines;
    EditorSetPosition position{};
    position.CurPos = -1;
    position.CurTabPos = saved.CurTabPos;
    position.LeftPos = saved.LeftPos;
    position.Overtype = -1;
    const int halfWindow = (saved.WindowSizeY - 1) / 2;
    for (int i = first; i < last; ++i) {
        position.CurLine = i;
        const int top = i - halfWindow;
        position.TopScreenLine = top > 0 ? top : 0;
        editorControl(ECTL_SETPOSITION, &position);
        if (visit(getLine())) return true;
    }
    return false;
}

template <typename Predicate>
bool CurrentEditor::findLine(int first, int last, Predicate predicate)
{
    PositionGuard guard;
    const bool found = walk(guard, first, last, predicate);
    redrawPending = true;
    guard.dontRestore = found;
    return found;
}

template <typename Action>
void CurrentEditor::forEachLine(int first, int last, Action action)
{
    PositionGuard guard;
    auto visit = [&action](const EditorLine &line) {
        action(line);
        return false;
    };
    walk(guard, first, last, visit);
    redrawPending = true;
}
