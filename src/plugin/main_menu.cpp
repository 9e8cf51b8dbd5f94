// The main menu, the hub of the interactive commands, and the pause toggle.
#include "editor_context.h"
#include "help_topics.h"

#include "../player/player_services.h"
#include "../ui/menu_table.h"

namespace {

using Entry = ui::MenuEntry<EditorContext>;

bool attached(const EditorContext &c) { return c.attached(); }

bool notPlaying(const EditorContext &c)
{
    return !c.attached() || !player::isRunning(*c.mediaControl);
}

bool pause(EditorContext &c)
{
    c.togglePause();
    return true;
}

const Entry kMainMenu[] = {
    {MAttach, [](EditorContext &c) { return c.attachPlayer(); }, nullptr, attached},
    ui::menuSeparator<EditorContext>(),
    {MPause, pause, attached, notPlaying},
    {MSeek, [](EditorContext &c) { return c.showSeekMenu(); }, attached},
    ui::menuSeparator<EditorContext>(),
    {MPhrase, [](EditorContext &c) { return c.showPhraseMenu(); }},
    {MStyle, [](EditorContext &c) { return c.showStyleMenu(); }},
    {MTiming, [](EditorContext &c) { return c.showTimingMenu(); }},
};

}  // namespace

bool EditorContext::showMainMenu()
{
    return ui::runMenu<EditorContext>(MTitle, help::Reference, kMainMenu, *this);
}

void EditorContext::togglePause()
{
    if (!attached()) return;
    if (player::isRunning(*mediaControl))
        player::pause(*mediaControl);
    else
        player::run(*mediaControl);
}
