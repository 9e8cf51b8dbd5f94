// The main menu: the way to every interactive command of an editor.
#include "main_menu.h"

#include "../commands/commands.h"
#include "../commands/play_menu.h"
#include "../commands/player_commands.h"
#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

namespace {

// The menu's context: the editor's data, by reference, so that the items'
// tests may ask the player (a call that can find the link broken).
struct Main {
    EditorData &editor;
};

using Entry = ui::MenuEntry<Main>;

bool attached(const Main &m) { return m.editor.player.attached(); }

bool notPlaying(const Main &m) { return !m.editor.player.isRunning(); }

const Entry kMainMenu[] = {
    {MAttach, [](Main &m) { return attachPlayer(m.editor.player); }, nullptr, attached},
    ui::menuSeparator<Main>(),
    {MPause,
     [](Main &m) {
         togglePause(m.editor.player);
         return true;
     },
     attached, notPlaying},
    {MSeek, [](Main &m) { return showSeekMenu(m.editor.memory, m.editor.player); }, attached},
    // In the separator's place, so that the items below keep their numbers.
    {MPlay, [](Main &m) { return showPlayMenu(m.editor.memory, m.editor.player); }},
    {MPhrase, [](Main &m) { return showPhraseMenu(m.editor.memory, m.editor.player); }},
    {MStyle, [](Main &) { return showStyleMenu(); }},
    {MTiming, [](Main &m) { return showTimingMenu(m.editor.memory, m.editor.player); }},
    // Beside the menus, a key less deep: what a timer presses after every line.
    {MSetEndNext, [](Main &m) { return setEndAndGoToNext(m.editor.memory, m.editor.player); },
     attached},
    {MSetEndStartNext, [](Main &m) { return setEndAndStartNext(m.editor.memory, m.editor.player); },
     attached},
};

}  // namespace

bool runMainItem(EditorData &editor, MessageId item)
{
    Main context{editor};
    return ui::runItem<Main>(kMainMenu, item, context);
}

bool showMainMenu(EditorData &editor)
{
    PlayerLink &player = editor.player;
    player.startCommand();
    player.confirm();
    player.followFile();  // the player may have opened another file since
    // A link lost since the last command (by the idle event, the tick or a
    // stretch's end) is said now, before the menu shows it detached.
    sayLinkBreak(player);
    Main context{editor};
    const bool done = ui::runMenu<Main>(MTitle, help::Reference, ui::Window::MainMenu, kMainMenu,
                                        context);
    sayLinkBreak(player);  // one that broke under the command itself
    return done;
}
