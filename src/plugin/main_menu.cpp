// The main menu, the hub of the interactive commands, and the pause toggle.
#include "editor_context.h"
#include "help_topics.h"

#include "../ui/menu_table.h"

namespace {

using Entry = ui::MenuEntry<EditorContext>;

bool attached(const EditorContext &c) { return c.attached(); }

// Asking the player may find its link broken, which detaches the editor: the
// only change a menu's tests make.
bool notPlaying(const EditorContext &c)
{
    return !const_cast<EditorContext &>(c).playerLink.isRunning();
}

const Entry kMainMenu[] = {
    {MAttach, ui::perform<&EditorContext::attachPlayer>, nullptr, attached},
    ui::menuSeparator<EditorContext>(),
    {MPause, ui::perform<&EditorContext::togglePause>, attached, notPlaying},
    {MSeek, ui::perform<&EditorContext::showSeekMenu>, attached},
    ui::menuSeparator<EditorContext>(),
    {MPhrase, ui::perform<&EditorContext::showPhraseMenu>},
    {MStyle, ui::perform<&EditorContext::showStyleMenu>},
    {MTiming, ui::perform<&EditorContext::showTimingMenu>},
};

}  // namespace

bool EditorContext::showMainMenu()
{
    playerLink.confirm();
    return ui::runMenu<EditorContext>(MTitle, help::Reference, kMainMenu, *this);
}

void EditorContext::togglePause()
{
    if (!attached()) return;
    if (playerLink.isRunning())
        playerLink.pause();
    else
        playerLink.run();
}
