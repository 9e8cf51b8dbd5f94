// The Style command: a menu of the styles the script defines, the chosen one
// written into the style field of the line under the cursor.
#include "commands.h"

#include "../editor/current_editor.h"
#include "../editor/dialogue_writer.h"
#include "../ui/help_topics.h"
#include "../script/dialogue_line.h"
#include "../script/style_line.h"
#include "../ui/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Collects the name of every named style line, in file order.
struct StyleCollector {
    std::vector<HostString> names;

    void operator()(const EditorLine &line)
    {
        HostString name;
        if (readStyleName(line.view(), name)) names.push_back(std::move(name));
    }
};

// Whether a line whose style field reads field already has the style named
// name: renderers take a field of "Default" as the style "Default", which the
// menu names "*Default".
bool namesStyle(HostText field, HostText name)
{
    return field == name || (name == ascii<HostChar>(defaultStyleName) && equalsAscii(field, "Default"));
}

}  // namespace

bool showStyleMenu()
{
    StyleCollector collector;
    const HostString currentStyle = readStyle(currentEditor.getLine().view());
    // By reference: the walk takes its action by value.
    currentEditor.forEachLine(0, -1, std::ref(collector));
    const std::vector<HostString> &names = collector.names;
    std::vector<HostString> texts;  // texts[i] shows names[i]
    texts.reserve(names.size());
    std::vector<ui::MenuItem> items(names.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].text = texts.emplace_back(styleItemText<HostChar>(i + 1, names[i]));
        items[i].current = namesStyle(currentStyle, names[i]);
    }
    ui::MenuSetup menu;
    menu.title = msg(MStyleTitle);
    menu.helpTopic = help::Style;
    menu.window = ui::Window::StyleMenu;
    const int choice = ui::showMenu(menu, items);
    // Anything but an index of the list is no choice.
    if (choice < 0 || static_cast<std::size_t>(choice) >= names.size()) return false;
    // The style the line has already: nothing to write.
    if (!namesStyle(currentStyle, names[choice])) replaceField(2, names[choice]);
    return true;
}

bool setStyleNamed(HostText name)
{
    StyleCollector collector;
    currentEditor.forEachLine(0, -1, std::ref(collector));
    for (const HostString &style : collector.names)
        if (HostText(style) == name) {
            replaceField(2, style);
            return true;
        }
    return false;
}
