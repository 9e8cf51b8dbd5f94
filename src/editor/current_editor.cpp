// The current editor and the position guard, on whichever host the DLL is for.
#include "current_editor.h"

CurrentEditor currentEditor;

PositionGuard::PositionGuard() : saved_(currentEditor.state()) {}

PositionGuard::~PositionGuard()
{
    if (!keep_) restore();
}

void PositionGuard::restore()
{
    EditorPosition position;
    position.curLine = saved_.curLine;
    position.curTabPos = saved_.curTabPos;
    position.topScreenLine = saved_.topScreenLine;
    position.leftPos = saved_.leftPos;
    position.overtype = saved_.overtype;
    currentEditor.setPosition(position);
}

void CurrentEditor::centreOn(int line, const EditorState &origin)
{
    EditorPosition position;
    position.curLine = line;
    position.curTabPos = origin.curTabPos;
    const int top = line - (origin.windowSizeY - 1) / 2;
    position.topScreenLine = top > 0 ? top : 0;
    position.leftPos = origin.leftPos;
    setPosition(position);
}
