// The Phrase menu: the seven operations on the cursor line and its neighbours.
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../plugin/menu_items.h"

bool EditorContext::showPhraseMenu()
{
    MenuItems items;
    for (MessageId id : {MEditPhrases, MSplitTimed, MSplit, MJoin, MExtractShared, MMoveUp,
                         MMoveDown})
        items.add(msg(id));

    switch (showMenu(msg(MPhraseTitle), help::Phrase, items)) {
    case 0: editPhrases(); return true;
    case 1: splitLineTimed(); return true;
    case 2: splitLine(); return true;
    case 3: joinNextLine(); return true;
    case 4: extractSharedPhrases(); return true;
    case 5: moveLineUp(); return true;
    case 6: moveLineDown(); return true;
    default: return false;
    }
}
