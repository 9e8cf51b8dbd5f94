// The phrase editor: the current line's text shown one phrase per row of a
// dialog, and written back joined with breaks, while the player waits paused.
#include "commands.h"
#include "phrase_alignment.h"

#include "../editor/current_editor.h"
#include "../script/phrases.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <vector>

namespace {

// Sets a player that was running before the dialog running again on every way
// out, if it is still attached then.
class ResumeGuard {
public:
    ResumeGuard(PlayerLink &player, bool wasRunning)
        : player_(player), wasRunning_(wasRunning)
    {
    }
    ~ResumeGuard()
    {
        if (wasRunning_) player_.run();
    }
    ResumeGuard(const ResumeGuard &) = delete;
    ResumeGuard &operator=(const ResumeGuard &) = delete;

private:
    PlayerLink &player_;
    bool wasRunning_;
};

// One edit row per phrase as the dialog shows it, one under the other, the
// first with the focus.
std::vector<ui::DialogItem> makeRowItems(const std::vector<PhraseRow<HostChar>> &rows)
{
    std::vector<ui::DialogItem> items(rows.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        ui::DialogItem &item = items[i];
        item.type = ui::DialogItem::Type::Edit;
        item.x1 = 5;
        item.y1 = static_cast<int>(i) + 2;
        item.x2 = 44;
        item.focus = i == 0;
        item.editorRow = true;
        item.defaultButton = i == 0;
        item.text = rows[i].shown;
    }
    return items;
}

}  // namespace

void editPhrases(PlayerLink &player)
{
    const bool wasRunning = player.isRunning();
    player.pause();
    const ResumeGuard resume(player, wasRunning);

    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view()) || !phrases::hasTextField(line.view())) return;
    const std::size_t textStart = phrases::textStart(line.view());
    const HostString prefix(line.view().substr(0, textStart));
    const HostString eol(line.eolView());
    const HostString text(line.view().substr(textStart));
    HostString oem = text;
    currentEditor.editorToOem(oem);

    const std::vector<PhraseRow<HostChar>> rows = cutIntoRows(HostText(text), HostText(oem));
    std::vector<ui::DialogItem> items = makeRowItems(rows);
    const HostString title = ui::commandName(MEditPhrases);
    ui::DialogSetup dialog;
    dialog.width = 50;
    dialog.height = static_cast<int>(items.size()) + 4;
    dialog.title = title.c_str();
    dialog.helpTopic = help::EditPhrase;
    dialog.window = ui::Window::PhraseEditorDialog;
    if (ui::runDialog(dialog, items) < 0) return;
    // Every row as shown: the line stays as it is, even where joining the rows
    // would drop a closing break or an empty phrase.
    bool untouched = true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        untouched = untouched && items[i].text == rows[i].shown;
    if (untouched) return;

    std::vector<HostString> edited;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HostText text(items[i].text);
        edited.push_back(rowAsEdited(rows[i], text, keptCharacters(rows[i].shown, text),
                                     [](HostString &part) { currentEditor.oemToEditor(part); }));
    }
    const HostString joined = joinRows(edited);
    if (joined == text) return;  // nothing changed: the line is not written at all
    // The cursor line, with its own mark.
    currentEditor.setLine(kCursorLine, prefix + joined, line.eol ? eol.c_str() : nullptr);
}
