// Moving the cursor line up or down by one, the cursor going with it.
#include "commands.h"

#include "../editor/current_editor.h"

namespace {

// Writes line number's bytes, NUL bytes included, and its mark (null: the
// file's usual one). INSERTTEXT would not do: FAR feeds it key by key, which
// changes every byte 0x80 and above and stops at a NUL.
void writeLine(int number, HostText text, const HostChar *eol)
{
    currentEditor.setLine(number, text, eol);
}

// Puts text as a line of its own at line target, above the line standing there.
void insertLineAt(int target, HostText text, const HostChar *eol)
{
    EditorPosition at;
    at.curLine = target;
    at.curPos = 0;
    currentEditor.setPosition(at);
    currentEditor.breakLine();  // an empty line at target
    writeLine(target, text, eol);
}

// Puts text as a new last line below lastLine. The host gives both halves of a
// broken last line the last line's empty mark, so the line above gets eol.
void appendLine(int lastLine, HostText text, const HostChar *eol)
{
    EditorPosition at;
    at.curLine = lastLine;
    currentEditor.setPosition(at);
    const HostString above(currentEditor.getLine().view());
    at.curPos = static_cast<int>(above.size());
    currentEditor.setPosition(at);
    currentEditor.breakLine();
    static const HostChar noMark[] = {0};  // the last line's: it keeps none
    writeLine(lastLine + 1, text, noMark);
    writeLine(lastLine, above, eol);
}

void moveLine(bool down)
{
    const EditorState saved = currentEditor.state();
    if (down ? saved.curLine + 1 >= saved.totalLines : saved.curLine <= 0) return;
    const EditorLine line = currentEditor.getLine();
    // The empty line after the file's last line end holds nothing to move; the
    // host would only empty it again, and the file would grow a blank line.
    const bool lastLine = saved.curLine + 1 == saved.totalLines;
    if (!down && lastLine && line.length == 0) return;
    const HostString text(line.view());
    const HostString eol(line.eolView());
    // The last line has no mark; moved up, it is no longer last and takes the file's usual one.
    const HostChar *ownMark = eol.empty() ? nullptr : eol.c_str();

    const int target = down ? saved.curLine + 1 : saved.curLine - 1;
    currentEditor.deleteLine();
    // Moving the next-to-last line down: after the deletion the target is one
    // past the last line, where the host would clamp the cursor back.
    if (down && target == saved.totalLines - 1)
        appendLine(target - 1, text, ownMark);
    else
        insertLineAt(target, text, ownMark);

    EditorPosition onMoved;
    onMoved.curLine = target;
    onMoved.curTabPos = saved.curTabPos;
    onMoved.topScreenLine =
        down ? saved.topScreenLine + 1 : (saved.topScreenLine > 0 ? saved.topScreenLine - 1 : 0);
    onMoved.leftPos = saved.leftPos;
    currentEditor.setPosition(onMoved);
}

}  // namespace

void moveLineUp() { moveLine(false); }

void moveLineDown() { moveLine(true); }
