// The main menu, the hub of the interactive commands, and the pause toggle.
#include "editor_context.h"
#include "help_topics.h"
#include "menu_items.h"

#include "../player/player_services.h"

namespace {

enum MainMenuItem { AttachItem = 0, PauseItem = 2, SeekItem = 3, PhraseItem = 5, StyleItem, TimingItem };

}  // namespace

bool EditorContext::showMainMenu()
{
    for (;;) {
        int choice;
        {
            // Rebuilt on every pass, so the marks show the present attach and play state.
            const bool isAttached = attached();
            const bool notRunning = !isAttached || !player::isRunning(*mediaControl);
            const DWORD needsPlayer = isAttached ? 0 : DWORD{MIF_DISABLE};
            MenuItemsEx items;
            items.add(msg(MAttach), isAttached ? DWORD{MIF_CHECKED} : 0);
            items.addSeparator();
            items.add(msg(MPause), needsPlayer | (notRunning ? DWORD{MIF_CHECKED} : 0));
            items.add(msg(MSeek), needsPlayer);
            items.addSeparator();
            items.add(msg(MPhrase));
            items.add(msg(MStyle));
            items.add(msg(MTiming));
            choice = showMenu(msg(MTitle), help::Reference, items);
        }
        switch (choice) {
        case AttachItem:
            if (attachPlayer()) return true;
            break;
        case PauseItem:
            togglePause();
            return true;
        case SeekItem:
            if (showSeekMenu()) return true;
            break;
        case PhraseItem:
            if (showPhraseMenu()) return true;
            break;
        case StyleItem:
            if (showStyleMenu()) return true;
            break;
        case TimingItem:
            if (showTimingMenu()) return true;
            break;
        default:
            return false;
        }
    }
}

void EditorContext::togglePause()
{
    if (!attached()) return;
    if (player::isRunning(*mediaControl))
        player::pause(*mediaControl);
    else
        player::run(*mediaControl);
}
