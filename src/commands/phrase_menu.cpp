// The Phrase menu: the seven operations on the cursor line and its neighbours.
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/menu_table.h"

namespace {

// Each operation is done once chosen, whatever it found to do.
const ui::MenuEntry<EditorContext> kPhraseMenu[] = {
    {MEditPhrases, ui::perform<&EditorContext::editPhrases>},
    {MSplitTimed, ui::perform<&EditorContext::splitLineTimed>},
    {MSplit, ui::perform<&EditorContext::splitLine>},
    {MJoin, ui::perform<&EditorContext::joinNextLine>},
    {MExtractShared, ui::perform<&EditorContext::extractSharedPhrases>},
    {MMoveUp, ui::perform<&EditorContext::moveLineUp>},
    {MMoveDown, ui::perform<&EditorContext::moveLineDown>},
};

}  // namespace

bool EditorContext::showPhraseMenu()
{
    return ui::runMenu<EditorContext>(MPhraseTitle, help::Phrase, kPhraseMenu, *this);
}
