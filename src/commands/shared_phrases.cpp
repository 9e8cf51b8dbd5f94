// Taking the phrases that two adjacent dialogue lines share out of both, into
// a new line between them that spans both lines' times.
#include "commands.h"

#include "../editor/current_editor.h"
#include "../script/phrases.h"
#include "../script/dialogue_compose.h"

#include <vector>

namespace {

// Writes the cursor line as fields followed by text, with the given mark, or
// removes it when the run took all its text. The line holds what the command
// read of it, so it is compared with that rather than read again.
void rewriteLine(HostText fields, const std::optional<HostString> &text, const HostString &mark,
                 HostText holding)
{
    if (!text) {
        currentEditor.deleteLine();
        return;
    }
    HostString line;
    line.reserve(fields.size() + text->size());
    line.append(fields).append(*text);
    currentEditor.setLine(kCursorLine, line, mark.c_str(), holding, mark);
}

}  // namespace

// Each of the three lines is written once: the new one is composed whole and
// set into the empty line that a break at the start of the second one makes.
void extractSharedPhrases()
{
    PositionGuard guard;  // also puts the user's overtype mode back
    const EditorState &saved = guard.saved();
    EditorLine first = currentEditor.getLine();
    const HostString line1(first.view());
    const HostString mark1(first.eolView());
    if (!isDialogueLine(line1)) return;
    const Timestamp start1 = readStartTime(line1);
    if (!phrases::hasTextField(HostText(line1))) return;
    // On the last line the host would leave the cursor there, and the line
    // would be compared with itself.
    if (saved.curLine + 1 >= saved.totalLines) return;
    const Timestamp end1 = readEndTime(line1);

    // At column 0 of the second line, where the new line goes in.
    EditorPosition below;
    below.curLine = saved.curLine + 1;
    below.curTabPos = 0;
    currentEditor.setPosition(below);
    const EditorLine second = currentEditor.getLine();
    const HostString line2(second.view());
    const HostString mark2(second.eolView());
    if (!isDialogueLine(line2) || !phrases::hasTextField(HostText(line2))) return;
    const Timestamp start2 = readStartTime(line2);
    const Timestamp end2 = readEndTime(line2);
    if (start2 != end1) return;

    const HostText fields1 = HostText(line1).substr(0, phrases::textStart(HostText(line1)));
    const HostText fields2 = HostText(line2).substr(0, phrases::textStart(HostText(line2)));
    const HostText text1 = HostText(line1).substr(fields1.size());
    const HostText text2 = HostText(line2).substr(fields2.size());
    const std::optional<phrases::SharedRun> run = phrases::findSharedRun(text1, text2);
    if (!run) return;
    const std::size_t length = run->last - run->first;

    // The break leaves an empty line with the second line's mark above it, and
    // the cursor on the second line.
    currentEditor.breakLine();
    // A numbered write: the cursor stays. The new line is the upper line's
    // copy but for its times and text; both lines have their ninth comma, so
    // the script's kind is never needed.
    currentEditor.setLine(
        saved.curLine + 1,
        composeDialogueLine<HostChar>(line1, start1, end2, text1.substr(run->first, length),
                                      ScriptKind::Undeclared),
        mark2.c_str(), HostText(), mark2);
    rewriteLine(fields2, phrases::removeRun(text2, run->second, run->second + length), mark2,
                line2);

    guard.restore();
    const std::optional<HostString> rest1 = phrases::removeRun(text1, run->first, run->last);
    rewriteLine(fields1, rest1, mark1, line1);
    if (rest1) guard.keep();  // a write leaves the cursor where the restore put it
}
