// The Phrase menu: the seven operations on the cursor line and its neighbours.
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/menu_table.h"

namespace {

// Each operation is done once chosen, whatever it found to do.
template <void (EditorContext::*operation)()>
bool done(EditorContext &context)
{
    (context.*operation)();
    return true;
}

const ui::MenuEntry<EditorContext> kPhraseMenu[] = {
    {MEditPhrases, done<&EditorContext::editPhrases>},
    {MSplitTimed, done<&EditorContext::splitLineTimed>},
    {MSplit, done<&EditorContext::splitLine>},
    {MJoin, done<&EditorContext::joinNextLine>},
    {MExtractShared, done<&EditorContext::extractSharedPhrases>},
    {MMoveUp, done<&EditorContext::moveLineUp>},
    {MMoveDown, done<&EditorContext::moveLineDown>},
};

}  // namespace

bool EditorContext::showPhraseMenu()
{
    return ui::runMenu<EditorContext>(MPhraseTitle, help::Phrase, kPhraseMenu, *this);
}
