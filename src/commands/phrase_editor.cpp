// The phrase editor: the current line's text shown one phrase per row of a
// dialog, and written back joined with breaks, while the player waits paused.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../player/player_services.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"
#include "../ui/ui.h"

#include <vector>

namespace {

// Sets a player that was running before the dialog running again on every way
// out, if it is still attached then.
class ResumeGuard {
public:
    ResumeGuard(EditorContext &context, bool wasRunning) : context_(context), wasRunning_(wasRunning) {}
    ~ResumeGuard()
    {
        if (wasRunning_ && context_.attached()) player::run(*context_.mediaControl);
    }
    ResumeGuard(const ResumeGuard &) = delete;
    ResumeGuard &operator=(const ResumeGuard &) = delete;

private:
    EditorContext &context_;
    bool wasRunning_;
};

// One edit row per phrase, one under the other, the first with the focus.
std::vector<ui::DialogItem> makeRows(const std::vector<HostString> &phrases)
{
    std::vector<ui::DialogItem> rows(phrases.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ui::DialogItem &row = rows[i];
        row.type = ui::DialogItem::Type::Edit;
        row.x1 = 3;
        row.y1 = static_cast<int>(i) + 1;
        row.x2 = 42;
        row.focus = i == 0;
        row.editorRow = true;
        row.defaultButton = i == 0;
        row.text = phrases[i];
    }
    return rows;
}

}  // namespace

void EditorContext::editPhrases()
{
    bool wasRunning = false;
    if (attached()) {
        wasRunning = player::isRunning(*mediaControl);
        player::pause(*mediaControl);
    }
    ResumeGuard resume(*this, wasRunning);

    const EditorLine line = currentEditor.getLine();
    if (!isDialogueLine(line.view()) || !phrases::hasTextField(line.view())) return;
    const std::size_t textStart = phrases::textStart(line.view());
    const HostString prefix(line.view().substr(0, textStart));
    const HostString eol(line.eol ? HostText(line.eol) : HostText());
    HostString text(line.view().substr(textStart));
    currentEditor.editorToOem(text);

    std::vector<ui::DialogItem> rows = makeRows(phrases::cutIntoRows(text));
    ui::DialogSetup dialog;
    dialog.width = 46;
    dialog.height = static_cast<int>(rows.size()) + 2;
    dialog.helpTopic = help::EditPhrase;
    if (ui::runDialog(dialog, rows) < 0) return;

    std::vector<HostString> edited;
    for (const ui::DialogItem &row : rows) edited.push_back(row.text);
    HostString joined = phrases::joinRows(edited);
    currentEditor.oemToEditor(joined);
    EditorLine target;  // the cursor line, with its own mark
    target.eol = line.eol ? eol.c_str() : nullptr;
    target.setText(prefix + joined);
}
