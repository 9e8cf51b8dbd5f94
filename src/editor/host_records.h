// The editor records of both host generations name their fields alike and
// differ only in width, so the copies between them and the plugin's own types
// are written once here, for whichever record the host declares.
#pragma once

#include "editor_line.h"
#include "editor_state.h"

// An ECTL_GETINFO answer; blockType is the host's block kind, already mapped.
template <typename Info>
EditorState stateOf(const Info &info, BlockType blockType)
{
    EditorState state;
    state.editorId = static_cast<int>(info.EditorID);
    state.totalLines = static_cast<int>(info.TotalLines);
    state.curLine = static_cast<int>(info.CurLine);
    state.curPos = static_cast<int>(info.CurPos);
    state.curTabPos = static_cast<int>(info.CurTabPos);
    state.topScreenLine = static_cast<int>(info.TopScreenLine);
    state.leftPos = static_cast<int>(info.LeftPos);
    state.overtype = static_cast<int>(info.Overtype);
    state.windowSizeY = static_cast<int>(info.WindowSizeY);
    state.blockType = blockType;
    state.blockStartLine = static_cast<int>(info.BlockStartLine);
    return state;
}

// An ECTL_GETSTRING answer.
template <typename GetString>
EditorLine lineOf(const GetString &request)
{
    EditorLine line;
    line.number = static_cast<int>(request.StringNumber);
    line.text = request.StringText;
    line.eol = request.StringEOL;
    line.length = static_cast<int>(request.StringLength);
    line.selStart = static_cast<int>(request.SelStart);
    line.selEnd = static_cast<int>(request.SelEnd);
    return line;
}

// An ECTL_SETPOSITION request's fields; the caller sets up the rest of it.
template <typename SetPosition>
void fillPosition(SetPosition &request, const EditorPosition &p)
{
    request.CurLine = p.curLine;
    request.CurPos = p.curPos;
    request.CurTabPos = p.curTabPos;
    request.TopScreenLine = p.topScreenLine;
    request.LeftPos = p.leftPos;
    request.Overtype = p.overtype;
}
