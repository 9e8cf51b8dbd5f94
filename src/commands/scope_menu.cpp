// The scope menu: a fixed list of scopes, drawn as a menu of states.
#include "scope_menu.h"

#include <vector>

std::optional<Scope> chooseScope(const HostChar *title, const char *helpTopic, ui::Window window,
                                 std::span<const ScopeItem> items)
{
    std::vector<ui::MenuItem> menuItems(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        menuItems[i].text = msg(items[i].text);
        menuItems[i].disabled = !items[i].enabled;
    }
    ui::MenuSetup menu;
    menu.title = title;
    menu.helpTopic = helpTopic;
    menu.showsStates = true;
    menu.window = window;
    const int choice = ui::showMenu(menu, menuItems);
    // Anything but an index of the list is no choice.
    if (choice < 0 || static_cast<std::size_t>(choice) >= items.size()) return std::nullopt;
    return items[choice].scope;
}

int firstLineOf(Scope scope, const EditorState &saved)
{
    if (scope == Scope::Block) return saved.blockStartLine;
    if (scope == Scope::FromCursor) return -1;
    return 0;
}
