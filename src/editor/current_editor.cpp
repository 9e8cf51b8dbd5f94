// The cursor line, its write-back, and the position guard.
#include "current_editor.h"

CurrentEditor currentEditor;

EditorLine CurrentEditor::getLine()
{
    EditorGetString request{};
    request.StringNumber = -1;
    editorControl(ECTL_GETSTRING, &request);
    EditorLine line;
    line.number = request.StringNumber;
    line.text = request.StringText;
    line.eol = request.StringEOL;
    line.length = request.StringLength;
    line.selStart = request.SelStart;
    line.selEnd = request.SelEnd;
    return line;
}

int EditorLine::setText(const char *newText, int newLength) const
{
    EditorSetString request{};
    request.StringNumber = number;
    request.StringText = newText;
    request.StringEOL = eol;
    request.StringLength = newLength;
    return editorControl(ECTL_SETSTRING, &request);
}

EditorSetPosition CurrentEditor::centredOn(const EditorInfo &saved, int line)
{
    EditorSetPosition position{};
    position.CurLine = line;
    position.CurPos = -1;
    position.CurTabPos = saved.CurTabPos;
    const int top = line - (saved.WindowSizeY - 1) / 2;
    position.TopScreenLine = top > 0 ? top : 0;
    position.LeftPos = saved.LeftPos;
    position.Overtype = -1;
    return position;
}

PositionGuard::PositionGuard() { editorControl(ECTL_GETINFO, &saved); }

PositionGuard::~PositionGuard()
{
    if (!dontRestore) restore();
}

int PositionGuard::restore()
{
    EditorSetPosition position{};
    position.CurLine = saved.CurLine;
    position.CurPos = -1;
    position.CurTabPos = saved.CurTabPos;
    position.TopScreenLine = saved.TopScreenLine;
    position.LeftPos = saved.LeftPos;
    position.Overtype = saved.Overtype;
    return editorControl(ECTL_SETPOSITION, &position);
}
