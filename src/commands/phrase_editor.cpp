// The phrase editor: the current line's text shown one phrase per row of a
// dialog, and written back joined with breaks, while the player waits paused.
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../player/player_services.h"
#include "../plugin/dialog_items.h"
#include "../plugin/editor_context.h"
#include "../plugin/help_topics.h"

#include <vector>

namespace {

constexpr std::size_t kMinRows = 3;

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

void convert(int command, std::string &text)
{
    EditorConvertText conversion{text.data(), static_cast<int>(text.size())};
    editorControl(command, &conversion);
}

FarDialogItem makeRow(int index, std::string_view phrase)
{
    FarDialogItem row{};
    row.Type = DI_EDIT;
    row.X1 = 3;
    row.Y1 = index + 1;
    row.X2 = 42;
    row.Focus = index == 0;
    row.Flags = DIF_EDITOR;
    row.DefaultButton = index == 0;
    setItemText(row, phrase);  // a longer phrase shows its first 511 bytes
    return row;
}

// One row per phrase, at least three; a break at the very end opens no row of
// its own once there are three.
std::vector<FarDialogItem> cutIntoRows(std::string_view text)
{
    std::vector<FarDialogItem> rows;
    std::size_t p = 0;
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        rows.push_back(makeRow(static_cast<int>(rows.size()), text.substr(p, q - p)));
        p = q == text.size() ? q : q + phraseBreak.size();
    }
    return rows;
}

// Row 0 always, then every later row that is not empty.
std::string joinRows(const std::vector<FarDialogItem> &rows)
{
    std::string text(itemText(rows[0]));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string_view row = itemText(rows[i]);
        if (row.empty()) continue;
        text += phraseBreak;
        text += row;
    }
    return text;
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
    const std::string prefix(line.view().substr(0, textStart));
    const std::string eol(line.eol ? line.eol : "");
    std::string text(line.view().substr(textStart));
    convert(ECTL_EDITORTOOEM, text);

    std::vector<FarDialogItem> rows = cutIntoRows(text);
    const int count = static_cast<int>(rows.size());
    if (hostInfo.Dialog(hostInfo.ModuleNumber, -1, -1, 46, count + 2, help::EditPhrase,
                        rows.data(), count) < 0)
        return;

    std::string joined = joinRows(rows);
    convert(ECTL_OEMTOEDITOR, joined);
    const std::string written = prefix + joined;
    EditorSetString request{};
    request.StringNumber = -1;
    request.StringText = written.data();
    request.StringEOL = line.eol ? eol.c_str() : nullptr;
    request.StringLength = static_cast<int>(written.size());
    editorControl(ECTL_SETSTRING, &request);
}
