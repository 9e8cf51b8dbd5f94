// The Style command: a menu of the styles the script defines, the chosen one
// written into the style field of the line under the cursor.
#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/style_line.h"
#include "../ui/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Collects one menu item per named style line, in file order.
struct StyleCollector {
    std::vector<ui::MenuItem> items;
    std::vector<HostString> names;  // names[i] belongs to items[i]
    HostString currentStyle;

    void operator()(const EditorLine &line)
    {
        HostString name;
        if (!readStyleName(line.view(), name)) return;
        ui::MenuItem &item = items.emplace_back();
        item.text = styleItemText(names.size() + 1, HostText(name));
        item.current = name == currentStyle;
        names.push_back(std::move(name));
    }
};

}  // namespace

bool EditorContext::showStyleMenu()
{
    StyleCollector collector;
    collector.currentStyle = readStyle(currentEditor.getLine().view());
    // By reference: the walk takes its action by value.
    currentEditor.forEachLine(0, -1, std::ref(collector));
    ui::MenuSetup menu;
    menu.title = msg(MStyleTitle);
    menu.helpTopic = help::Style;
    const int choice = ui::showMenu(menu, collector.items);
    // Anything but an index of the list is no choice.
    if (choice < 0 || static_cast<std::size_t>(choice) >= collector.names.size()) return false;
    replaceField(2, collector.names[choice]);
    return true;
}
