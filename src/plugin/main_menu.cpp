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

const Entry kMainMenu[] = {
    {MAttach, ui::perform<&EditorContext::attachPlayer>, nullptr, attached},
    ui::menuSeparator<EditorContext>(),
    {MPause, ui::perform<&EditorContext::togglePause>, attached, notPlaying},
    {MSeek, ui::perform<&EditorContext::showSeekMenu>, attached},
    // In the separator's place, so that the items below keep their numbers.
    {MPlay, ui::perform<&EditorContext::showPlayMenu>},
    {MPhrase, ui::perform<&EditorContext::showPhraseMenu>},
    {MStyle, ui::perform<&EditorContext::showStyleMenu>},
    {MTiming, ui::perform<&EditorContext::showTimingMenu>},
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
