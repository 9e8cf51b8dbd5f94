// The editor facade: everything the plugin asks of the host's current editor,
// in the plugin's own types. Each host generation implements the members that
// are not templates once (FAR 1.7x: src/platform/far1/editor.cpp), and the
// build links one of them into each DLL, so no call goes through a table.
//
// Walks move the cursor onto each line they visit where the host reads a
// numbered line by walking its line list (FAR 1.7x); walkTo and keepFound let
// a host that reads numbered lines cheaply leave the cursor alone instead.
#pragma once

#include "editor_line.h"
#include "editor_state.h"
#include "position_guard.h"

#include <string>

// The line number that names the cursor line, wherever it stands.
inline constexpr int kCursorLine = -1;

class CurrentEditor {
public:
    // Reading.
    EditorState state();
    EditorLine getLine();  // the cursor line
    // The file's full name as the host gives it; empty for a file never saved.
    HostString fileName();
    // Line `number` (kCursorLine: the cursor line) read by its number, the
    // cursor left alone (FAR 1.7x walks its list from the cursor for it: cheap
    // only near the cursor). Text null when there is no such line.
    EditorLine lineAt(int number);

    // Writing.
    // Writes text as line `number` (kCursorLine: the cursor line) with eol as
    // its mark (null: the file's usual one); the cursor stays. The host's
    // answer: 0 for a write it refused. A line that already holds text and
    // eol is not written: to the host such a write is a change all the same,
    // an undo step of its own (FAR 3) and a modified file. So the line is read
    // first, unless the caller hands over the snapshot it read: the second
    // form writes the snapshot's line with its own mark, compared with the
    // snapshot, which must still be the line as it stands.
    int setLine(int number, HostText text, const HostChar *eol);
    int setLine(const EditorLine &line, HostText text);
    // The same, for a line whose text and mark the caller knows without
    // reading it again: one it read before a move, or one it just made.
    int setLine(int number, HostText text, const HostChar *eol, HostText holding,
                HostText holdingEol);
    void setPosition(const EditorPosition &position);
    // Breaks the cursor line at the cursor; the cursor goes to the new lower line.
    void breakLine();
    // Removes the cursor line (the host empties the last line instead).
    void deleteLine();
    void redraw();
    void save();

    // Asks the host to report every change of editor editorId's lines to the
    // plugin, and says how it will: FAR 1.7x reports that the text changed,
    // unasked; FAR 3 reports each line once subscribed. unwatchChanges ends that.
    enum class ChangeReports { None, WholeText, ByLine };
    ChangeReports watchChanges(int editorId);
    void unwatchChanges(int editorId);

    // The editor's code page to the OEM one the host's dialogs show, and back,
    // in place and byte for byte. Nothing to do on a host without code pages.
    void editorToOem(HostString &text);
    void oemToEditor(HostString &text);

    // Visits lines first..last-1 (first -1: the cursor line; last -1: the end of
    // the file) until predicate(line) is true. On a match the cursor stays on
    // that line, centred; otherwise the position is as it was: put back where
    // the walk moved the cursor, untouched where it did not (a visit that moves
    // the cursor itself is put back only on the former).
    template <typename Predicate>
    bool findLine(int first, int last, Predicate predicate);

    // The same walk; when no line matches, fallback() may name a line the walk
    // passed (-1: none), on which the cursor then stays as on a match. One
    // walk, and one more cursor move only for the line it names.
    template <typename Predicate, typename Fallback>
    bool findLineOr(int first, int last, Predicate predicate, Fallback fallback);

    // Visits the same range, calling action(line) on every line; the position
    // is then as findLine leaves it when nothing matches.
    template <typename Action>
    void forEachLine(int first, int last, Action action);

    // Visits every line as a walk from origin does, and leaves the cursor where
    // the walk left it: the caller puts it back, or moves it on with centreOn.
    template <typename Action>
    void walkAll(const EditorState &origin, Action action);
    // Moves the cursor onto line, centred in the window, keeping origin's
    // column and horizontal scroll.
    void centreOn(int line, const EditorState &origin);
    // The top screen line centreOn gives line.
    static int centredTop(int line, const EditorState &origin);
    // True where walkTo leaves the cursor alone: a walk that finds nothing then
    // has no position to put back, and saves the host that call.
    bool walkKeepsCursor() const;

private:
    // The host's write of line `number` (kCursorLine: the cursor line), unconditional.
    int writeLine(int number, HostText text, const HostChar *eol);

    // The walk's steps. walkTo(line) gives line `line` as a walk sees it;
    // keepFound(line) then leaves the cursor on it, centred in the window.
    // origin is the position the walk began at: its column and scroll are kept.
    EditorLine walkTo(int line, const EditorState &origin);
    void keepFound(int line, const EditorState &origin);

    // Goes through the range; visit returns true to stop there.
    template <typename Visit>
    bool walk(const EditorState &origin, int first, int last, Visit &visit);
};

extern CurrentEditor currentEditor;

// Makes everything done to the current editor while it lives one step of the
// host's undo, on every way out. Nothing on a host without grouping (FAR 1.7x).
class UndoGroup {
public:
    UndoGroup();
    ~UndoGroup();
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    int editorId_ = -1;  // the editor the group was opened in
};

template <typename Visit>
bool CurrentEditor::walk(const EditorState &origin, int first, int last, Visit &visit)
{
    if (first == -1) first = origin.curLine;
    if (last == -1) last = origin.totalLines;
    for (int i = first; i < last; ++i) {
        if (visit(walkTo(i, origin))) {
            keepFound(i, origin);
            return true;
        }
    }
    return false;
}

template <typename Action>
void CurrentEditor::walkAll(const EditorState &origin, Action action)
{
    auto visit = [&action](const EditorLine &line) {
        action(line);
        return false;
    };
    walk(origin, 0, -1, visit);
}

template <typename Predicate>
bool CurrentEditor::findLine(int first, int last, Predicate predicate)
{
    PositionGuard guard;
    const bool found = walk(guard.saved(), first, last, predicate);
    if (found || walkKeepsCursor()) guard.keep();
    return found;
}

template <typename Predicate, typename Fallback>
bool CurrentEditor::findLineOr(int first, int last, Predicate predicate, Fallback fallback)
{
    PositionGuard guard;
    bool found = walk(guard.saved(), first, last, predicate);
    if (!found) {
        const int line = fallback();
        if (line >= 0) {
            centreOn(line, guard.saved());
            found = true;
        }
    }
    if (found || walkKeepsCursor()) guard.keep();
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
    walk(guard.saved(), first, last, visit);
    if (walkKeepsCursor()) guard.keep();
}
