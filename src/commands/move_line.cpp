// Moving the cursor line up or down by one, the cursor going with it.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../plugin/editor_context.h"

namespace {

// Puts text as a line of its own at line target, above the line standing there.
void insertLineAt(int target, std::string_view text)
{
    EditorSetPosition at = phrases::unchangedPosition();
    at.CurLine = target;
    at.CurPos = 0;
    phrases::setPosition(at);
    phrases::insertText(text);
    phrases::breakLine();
}

// Puts text as a new last line below lastLine. The host gives both halves of a
// broken last line the last line's empty mark, so the line above gets eol.
void appendLine(int lastLine, std::string_view text, const std::string &eol)
{
    EditorSetPosition at = phrases::unchangedPosition();
    at.CurLine = lastLine;
    phrases::setPosition(at);
    const std::string above(currentEditor.getLine().view());
    at.CurPos = static_cast<int>(above.size());
    phrases::setPosition(at);
    phrases::breakLine();
    phrases::insertText(text);

    EditorSetString mark{};
    mark.StringNumber = lastLine;
    mark.StringText = above.data();
    mark.StringEOL = eol.c_str();
    mark.StringLength = static_cast<int>(above.size());
    editorControl(ECTL_SETSTRING, &mark);
}

void moveLine(bool down)
{
    EditorInfo saved{};
    editorControl(ECTL_GETINFO, &saved);
    if (down ? saved.CurLine + 1 >= saved.TotalLines : saved.CurLine <= 0) return;
    const EditorLine line = currentEditor.getLine();
    const std::string text(line.view());
    const std::string eol(line.eol ? line.eol : "");

    const int target = down ? saved.CurLine + 1 : saved.CurLine - 1;
    phrases::deleteLine();
    // Moving the next-to-last line down: after the deletion the target is one
    // past the last line, where the host would clamp the cursor back.
    if (down && target == saved.TotalLines - 1)
        appendLine(target - 1, text, eol);
    else
        insertLineAt(target, text);

    EditorSetPosition onMoved = phrases::unchangedPosition();
    onMoved.CurLine = target;
    onMoved.CurTabPos = saved.CurTabPos;
    onMoved.TopScreenLine = down ? saved.TopScreenLine + 1
                                 : (saved.TopScreenLine > 0 ? saved.TopScreenLine - 1 : 0);
    onMoved.LeftPos = saved.LeftPos;
    onMoved.Overtype = saved.Overtype;  // the insertion switched it off
    phrases::setPosition(onMoved);
}

}  // namespace

void EditorContext::moveLineUp() { moveLine(false); }

void EditorContext::moveLineDown() { moveLine(true); }
