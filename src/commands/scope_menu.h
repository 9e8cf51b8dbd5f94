// The scope menu that Shift, Repeat last shift and Sync by two lines share:
// which lines a command's walk goes over.
#pragma once

#include "../editor/editor_state.h"
#include "../ui/ui.h"

#include <optional>
#include <span>

enum class Scope { CurrentLine, Block, FromCursor, WholeFile };

// One item of a scope menu: its scope, its text, and whether it can be chosen now.
struct ScopeItem {
    Scope scope;
    MessageId text;
    bool enabled = true;
};

// Shows the items in their order as a menu of states; the chosen scope, or
// nothing on Esc.
std::optional<Scope> chooseScope(const HostChar *title, const char *helpTopic, ui::Window window,
                                 std::span<const ScopeItem> items);

// Where a walk over the scope begins: the block's first line, the cursor line
// (-1) or the top.
int firstLineOf(Scope scope, const EditorState &saved);
