// Sort by start time: puts the timed dialogue lines of a block, of the lines
// from the cursor on or of the whole file in time order, on purpose. Each
// line takes the lines above it back to the previous dialogue line along
// (comments, lines without a time), so a note stays over its line; the lines
// before the first dialogue line (the script's headers) and after the last
// stay where they are. Stable: lines that start together keep their order.
#include "commands.h"
#include "scope_menu.h"

#include "../editor/current_editor.h"
#include "../script/dialogue_line.h"
#include "../script/script_text.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <vector>

namespace {

// A comment event: it goes with the first dialogue line below it.
bool isComment(HostText line) { return startsWithAscii(line, "Comment:"); }

// A dialogue line with the lines that go along with it, [first, last] of the range.
struct Unit {
    Timestamp start;
    std::size_t first, last;
};

}  // namespace

bool sortByStartTime()
{
    PositionGuard guard;
    const EditorState &saved = guard.saved();
    const ScopeItem scopes[] = {
        {Scope::Block, MShiftBlock, saved.hasBlock()},
        {Scope::FromCursor, MShiftFromCursor},
        {Scope::WholeFile, MShiftFile},
    };
    const std::optional<Scope> scope =
        chooseScope(msg(MSortTitle), help::SortByStart, ui::Window::SortScopeMenu, scopes);
    if (!scope) return false;

    const int first = *scope == Scope::Block        ? saved.blockStartLine
                      : *scope == Scope::FromCursor ? saved.curLine
                                                    : 0;
    std::vector<HostString> texts;
    std::vector<Unit> units;
    // A block ends at the first line that is not selected.
    currentEditor.findLine(first, -1, [&](const EditorLine &line) {
        if (*scope == Scope::Block && !line.selected()) return true;
        const HostText text = line.view();
        const Timestamp start = isDialogueLine(text) ? readStartTime(text) : kNoTime;
        if (start >= 0) {
            std::size_t from = units.empty() ? texts.size() : units.back().last + 1;
            if (units.empty())
                while (from > 0 && isComment(texts[from - 1])) --from;
            units.push_back({start, from, texts.size()});
        }
        texts.emplace_back(text);
        return false;
    });
    guard.restore();
    if (units.size() < 2) return true;

    std::stable_sort(units.begin(), units.end(),
                     [](const Unit &a, const Unit &b) { return a.start < b.start; });
    const std::size_t top = std::min_element(units.begin(), units.end(), [](const Unit &a,
                                                                           const Unit &b) {
                                return a.first < b.first;
                            })->first;
    std::vector<std::size_t> order;  // order[i]: the text that goes to line top + i
    order.reserve(texts.size() - top);
    for (const Unit &unit : units)
        for (std::size_t i = unit.first; i <= unit.last; ++i) order.push_back(i);

    std::size_t i = 0;
    currentEditor.forEachLine(first + static_cast<int>(top),
                              first + static_cast<int>(top + order.size()),
                              [&](const EditorLine &line) {
                                  // Compared with the line: one in place is not written.
                                  currentEditor.setLine(line, texts[order[i++]]);
                              });
    return true;
}
