// The current editor and the position guard, on whichever host the DLL is for.
#include "current_editor.h"

CurrentEditor currentEditor;

namespace {

// True when line, as read, already holds text with the mark eol. A line not
// read (no mark) and a null mark, which the host replaces by its usual one,
// never do.
bool holds(const EditorLine &line, HostText text, const HostChar *eol)
{
    return line.eol && eol && line.view() == text && HostText(line.eol) == HostText(eol);
}

}  // namespace

int CurrentEditor::setLine(int number, HostText text, const HostChar *eol)
{
    if (eol && holds(lineAt(number), text, eol)) return 1;
    return writeLine(number, text, eol);
}

int CurrentEditor::setLine(const EditorLine &line, HostText text)
{
    if (holds(line, text, line.eol)) return 1;
    return writeLine(line.number, text, line.eol);
}

int CurrentEditor::setLine(int number, HostText text, const HostChar *eol, HostText holding,
                           HostText holdingEol)
{
    if (eol && holding == text && holdingEol == HostText(eol)) return 1;
    return writeLine(number, text, eol);
}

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

int CurrentEditor::centredTop(int line, const EditorState &origin)
{
    const int top = line - (origin.windowSizeY - 1) / 2;
    return top > 0 ? top : 0;
}

void CurrentEditor::centreOn(int line, const EditorState &origin)
{
    EditorPosition position;
    position.curLine = line;
    position.curTabPos = origin.curTabPos;
    position.topScreenLine = centredTop(line, origin);
    position.leftPos = origin.leftPos;
    setPosition(position);
}
