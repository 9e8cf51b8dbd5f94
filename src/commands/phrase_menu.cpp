// The Phrase menu: the seven operations on the cursor line and its neighbours.
#include "commands.h"

#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

namespace {

// What the menu's commands need.
struct Phrase {
    const EditorMemory &memory;
    PlayerLink &player;
};

using Entry = ui::MenuEntry<Phrase>;

// Each operation is done once chosen, whatever it found to do.
template <void (*command)()>
bool done(Phrase &)
{
    command();
    return true;
}

template <void (*command)(PlayerLink &)>
bool doneWithPlayer(Phrase &c)
{
    command(c.player);
    return true;
}

const Entry kPhraseMenu[] = {
    {MEditPhrases, doneWithPlayer<editPhrases>},
    {MSplitTimed,
     [](Phrase &c) {
         splitLineTimed(c.player, c.memory);
         return true;
     }},
    {MSplit, done<splitLine>},
    {MJoin, done<joinNextLine>},
    {MExtractShared, done<extractSharedPhrases>},
    {MMoveUp, done<moveLineUp>},
    {MMoveDown, done<moveLineDown>},
};

}  // namespace

bool runPhraseItem(MessageId item, const EditorMemory &memory, PlayerLink &player)
{
    Phrase phrase{memory, player};
    return ui::runItem<Phrase>(kPhraseMenu, item, phrase);
}

bool showPhraseMenu(const EditorMemory &memory, PlayerLink &player)
{
    Phrase phrase{memory, player};
    return ui::runMenu<Phrase>(MPhraseTitle, help::Phrase, ui::Window::PhraseMenu, kPhraseMenu,
                               phrase);
}
