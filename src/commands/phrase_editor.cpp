// The phrase editor: the current line's text shown one phrase per row of a
// dialog, and written back joined with breaks, while the player waits paused.
#include "phrase_rows.h"
#include "phrases.h"

#include "../editor/current_editor.h"
#include "../player/player_services.h"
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

// One row per phrase, at least three; a break at the very end opens no row of
// its own once there are three. The phrases are cut where the line's own
// bytes break; the OEM copy, converted byte for byte, is cut at the same places.
std::vector<PhraseRow> cutIntoRows(std::string_view text, std::string_view oem)
{
    std::vector<PhraseRow> rows;
    std::size_t p = 0;
    while (p != text.size() || rows.size() < kMinRows) {
        const std::size_t q = phrases::findBreak(text, p);
        const std::string_view shown = oem.substr(p, q - p);
        rows.push_back({std::string(text.substr(p, q - p)), std::string(shown.substr(0, shown.find('\0'))), {}});
        p = q == text.size() ? q : q + phraseBreak.size();
    }
    return rows;
}

// Row 0 always, then every later row that is not empty.
std::string joinRows(const std::vector<std::string> &rows)
{
    std::string text(rows[0]);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        text += phraseBreak;
        text += rows[i];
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
    const std::string text(line.view().substr(textStart));
    std::string oem = text;
    convert(ECTL_EDITORTOOEM, oem);

    std::vector<PhraseRow> rows = cutIntoRows(text, oem);
    std::vector<FarDialogItem> items = makeRowItems(rows);
    const int count = static_cast<int>(items.size());
    if (hostInfo.Dialog(hostInfo.ModuleNumber, -1, -1, 46, count + 2, help::EditPhrase,
                        items.data(), count) < 0)
        return;

    std::vector<std::string> edited;
    for (std::size_t i = 0; i < rows.size(); ++i)
        edited.push_back(rowAsEdited(rows[i], editedText(items[i]),
                                     [](std::string &part) { convert(ECTL_OEMTOEDITOR, part); }));
    const std::string joined = joinRows(edited);
    if (joined == text) return;  // nothing changed: the line is not written at all
    const std::string written = prefix + joined;
    EditorSetString request{};
    request.StringNumber = -1;
    request.StringText = written.data();
    request.StringEOL = line.eol ? eol.c_str() : nullptr;
    request.StringLength = static_cast<int>(written.size());
    editorControl(ECTL_SETSTRING, &request);
}
