// Moving the cursor line up or down by one, the cursor going with it.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"

namespace {

// Writes line number's bytes, NUL bytes included, and its mark (null: the
// file's usual one). INSERTTEXT would not do: FAR feeds it key by key, which
// changes every byte 0x80 and above and stops at a NUL.
void writeLine(int number, std::string_view text, const char *eol)
{
    EditorSetString line{};
    line.StringNumber = number;
    line.StringText = text.data();
    line.StringEOL = eol;
    line.StringLength = static_cast<int>(text.size());
    editorControl(ECTL_SETSTRING, &line);
}

// Puts text as a line of its own at line target, above the line standing there.
void insertLineAt(int target, std::string_view text, const char *eol)
{
    EditorSetPosition at = phrases::unchangedPosition();
    at.CurLine = target;
    at.CurPos = 0;
    phrases::setPosition(at);
    phrases::breakLine();  // an empty line at target
    writeLine(target, text, eol);
}

// Puts text as a new last line below lastLine. The host gives both halves of a
// broken last line the last line's empty mark, so the line above gets eol.
void appendLine(int lastLine, std::string_view text, const char *eol)
{
    EditorSetPosition at = phrases::unchangedPosition();
    at.CurLine = lastLine;
    phrases::setPosition(at);
    const std::string above(currentEditor.getLine().view());
    at.CurPos = static_cast<int>(above.size());
    phrases::setPosition(at);
    phrases::breakLine();
    writeLine(lastLine + 1, text, "");
    writeLine(lastLine, above, eol);
}

void moveLine(bool down)
{
    EditorInfo saved{};
    editorControl(ECTL_GETINFO, &saved);
    if (down ? saved.CurLine + 1 >= saved.TotalLines : saved.CurLine <= 0) return;
    const EditorLine line = currentEditor.getLine();
    const std::string text(line.view());
    const std::string eol(line.eol ? line.eol : "");
    // The last line has no mark; moved up, it is no longer last and takes the file's usual one.
    const char *ownMark = eol.empty() ? nullptr : eol.c_str();

    const int target = down ? saved.CurLine + 1 : saved.CurLine - 1;
    phrases::deleteLine();
    // Moving the next-to-last line down: after the deletion the target is one
    // past the last line, where the host would clamp the cursor back.
    if (down && target == saved.TotalLines - 1)
        appendLine(target - 1, text, ownMark);
    else
        insertLineAt(target, text, ownMark);

    EditorSetPosition onMoved = phrases::unchangedPosition();
    onMoved.CurLine = target;
    onMoved.CurTabPos = saved.CurTabPos;
    onMoved.TopScreenLine = down ? saved.TopScreenLine + 1
                                 : (saved.TopScreenLine > 0 ? saved.TopScreenLine - 1 : 0);
    onMoved.LeftPos = saved.LeftPos;
    phrases::setPosition(onMoved);
}

}  // namespace

void EditorContext::moveLineUp() { moveLine(false); }

void EditorContext::moveLineDown() { moveLine(true); }
