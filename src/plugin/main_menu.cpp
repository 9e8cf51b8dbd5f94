// The main menu: the way to every interactive command of an editor.
#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/play_menu.h"
#include "../commands/player_commands.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

namespace {

using Entry = ui::MenuEntry<EditorData>;

bool attached(const EditorData &e) { return e.player.attached(); }

bool notPlaying(const EditorData &e) { return !e.player.isRunning(); }

const Entry kMainMenu[] = {
    {MAttach, [](EditorData &e) { return attachPlayer(e.player); }, nullptr, attached},
    ui::menuSeparator<EditorData>(),
    {MPause,
     [](EditorData &e) {
         togglePause(e.player);
         return true;
     },
     attached, notPlaying},
    {MSeek, [](EditorData &e) { return showSeekMenu(e.player); }, attached},
    // In the separator's place, so that the items below keep their numbers.
    {MPlay, [](EditorData &e) { return showPlayMenu(e.memory, e.player); }},
    {MPhrase, [](EditorData &e) { return showPhraseMenu(e.player); }},
    {MStyle, [](EditorData &) { return showStyleMenu(); }},
    {MTiming, [](EditorData &e) { return showTimingMenu(e.memory, e.player); }},
};

}  // namespace

bool showMainMenu(EditorData &editor)
{
    editor.player.confirm();
    editor.player.followFile();  // the player may have opened another file since
    return ui::runMenu<EditorData>(MTitle, help::Reference, ui::Window::MainMenu, kMainMenu,
                                   editor);
}
