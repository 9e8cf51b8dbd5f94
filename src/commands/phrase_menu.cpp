// The Phrase menu: the seven operations on the cursor line and its neighbours.
#include "commands.h"

#include "../ui/help_topics.h"
#include "../ui/menu_table.h"

namespace {

using Entry = ui::MenuEntry<PlayerLink>;

// Each operation is done once chosen, whatever it found to do.
template <void (*command)()>
bool done(PlayerLink &)
{
    command();
    return true;
}

template <void (*command)(PlayerLink &)>
bool doneWithPlayer(PlayerLink &player)
{
    command(player);
    return true;
}

const Entry kPhraseMenu[] = {
    {MEditPhrases, doneWithPlayer<editPhrases>},
    {MSplitTimed, doneWithPlayer<splitLineTimed>},
    {MSplit, done<splitLine>},
    {MJoin, done<joinNextLine>},
    {MExtractShared, done<extractSharedPhrases>},
    {MMoveUp, done<moveLineUp>},
    {MMoveDown, done<moveLineDown>},
};

}  // namespace

bool showPhraseMenu(PlayerLink &player)
{
    return ui::runMenu<PlayerLink>(MPhraseTitle, help::Phrase, ui::Window::PhraseMenu,
                                         kPhraseMenu, player);
}
