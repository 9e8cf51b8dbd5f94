// A menu of commands as one table: each item's message, when it is enabled or
// checked, and its action, side by side, so that an item's place in the menu
// and what it does cannot drift apart. Context is what the table's commands
// need, handed to each action and test.
#pragma once

#include "ui.h"

#include <span>
#include <vector>

namespace ui {

template <typename Context>
struct MenuEntry {
    MessageId text{};
    // True when the command is done, which closes the menus above it; false
    // when it was cancelled, which shows this menu again.
    bool (*action)(Context &) = nullptr;
    bool (*enabled)(const Context &) = nullptr;  // null: always enabled
    bool (*checked)(const Context &) = nullptr;  // null: never checked
    bool separator = false;
};

template <typename Context>
constexpr MenuEntry<Context> menuSeparator()
{
    MenuEntry<Context> entry;
    entry.separator = true;
    return entry;
}

// Runs the item whose text is item as if it were chosen, for a command called
// by name. False when the table has no such item, when it is disabled now (as
// the menu would show it: the caller says why, where the user should know), or
// when it was cancelled.
template <typename Context>
bool runItem(std::span<const MenuEntry<Context>> table, MessageId item, Context &context)
{
    for (const MenuEntry<Context> &entry : table) {
        if (entry.separator || entry.text != item || !entry.action) continue;
        if (entry.enabled && !entry.enabled(context)) return false;
        return entry.action(context);
    }
    return false;
}

// Shows the menu until an action is done (true) or the menu is left (false).
// The items' states are read again each time it is shown. A table with
// states to show (an enabled or checked test) is drawn as a menu of states.
template <typename Context>
bool runMenu(MessageId title, const char *helpTopic, Window window,
             std::span<const MenuEntry<Context>> table, Context &context)
{
    MenuSetup setup;
    setup.helpTopic = helpTopic;
    setup.window = window;
    for (const MenuEntry<Context> &entry : table)
        if (entry.enabled || entry.checked) setup.showsStates = true;
    for (;;) {
        std::vector<MenuItem> items(table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const MenuEntry<Context> &entry = table[i];
            MenuItem &item = items[i];
            item.separator = entry.separator;
            if (entry.separator) continue;
            if (entry.enabled) item.disabled = !entry.enabled(context);
            if (entry.checked) item.checked = entry.checked(context);
            item.text = msg(entry.text);
        }
        setup.title = msg(title);
        const int choice = showMenu(setup, items);
        // Anything but an index of an item with an action is no choice.
        if (choice < 0 || static_cast<std::size_t>(choice) >= table.size()) return false;
        const MenuEntry<Context> &chosen = table[choice];
        if (chosen.separator || !chosen.action) return false;
        if (chosen.action(context)) return true;
    }
}

}  // namespace ui
