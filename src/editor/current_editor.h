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

    // The same walk; when no line matches, fallback() may name a line the walk
    // passed (-1: none), on which the cursor then stays as on a match. One
    // walk, and one more cursor move only for the line it names.
    template <typename Predicate, typename Fallback>
    bool findLineOr(int first, int last, Predicate predicate, Fallback fallback);

    // Visits the same range, calling action(line) on every line, then restores.
    template <typename Action>
    void forEachLine(int first, int last, Action action);

    bool redrawPending = false;

private:
    // Moves the cursor through the range; visit returns true to stop there.
    template <typename Visit>
    bool walk(PositionGuard &guard, int first, int last, Visit &visit);
    // The walk's request for line: the saved column and horizontal scroll, the
    // line in the vertical middle of the window.
    static EditorSetPosition centredOn(const EditorInfo &saved, int line);
};

extern CurrentEditor currentEditor;

template <typename Visit>
bool CurrentEditor::walk(PositionGuard &guard, int first, int last, Visit &visit)
{
    const EditorInfo &saved = guard.saved;
    if (first == -1) first = saved.CurLine;
    if (last == -1) last = saved.TotalLines;
    for (int i = first; i < last; ++i) {
        EditorSetPosition position = centredOn(saved, i);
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

template <typename Predicate, typename Fallback>
bool CurrentEditor::findLineOr(int first, int last, Predicate predicate, Fallback fallback)
{
    PositionGuard guard;
    bool found = walk(guard, first, last, predicate);
    if (!found) {
        const int line = fallback();
        if (line >= 0) {
            EditorSetPosition position = centredOn(guard.saved, line);
            editorControl(ECTL_SETPOSITION, &position);
            found = true;
        }
    }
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
