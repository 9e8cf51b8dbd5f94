// The phrase editor: the current line's text shown one phrase per row of a
// dialog, and written back joined with breaks, while the player waits paused.
#include "commands.h"
#include "phrase_alignment.h"
#include "timing_boxes.h"

#include "../editor/current_editor.h"
#include "../script/phrases.h"
#include "../ui/help_topics.h"
#include "../ui/ui.h"

#include <algorithm>
#include <string>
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

// The rows above and below the phrases: the margins and the frame's edges.
constexpr int kAroundRows = 4;
constexpr int kUsualScreenRows = 25;  // where the editor gives no window height
constexpr int kRowLeft = 5, kRowRight = 44;

// The console's rows: the editor's text rows, and its title line and key bar.
// The dialog's last row is a margin, so one row too many (a hidden key bar)
// hides no part of its frame.
int screenRows()
{
    const int text = currentEditor.state().windowSizeY;
    return text > 0 ? text + 2 : kUsualScreenRows;
}

// How many rows a page shows: all of them where the dialog fits the screen;
// else as few pages as fit with their buttons' row, all of one size but the
// last, so that a short last page is no page of one row.
std::size_t pageSize(std::size_t rows, int screen)
{
    if (static_cast<int>(rows) + kAroundRows <= screen) return rows;
    const std::size_t most = static_cast<std::size_t>(std::max(screen - kAroundRows - 1, 1));
    const std::size_t pages = (rows + most - 1) / most;
    return (rows + pages - 1) / pages;
}

// One edit row per phrase of the page, one under the other, the first with the focus.
void addRowItems(std::vector<ui::DialogItem> &items, const std::vector<HostString> &texts,
                 std::size_t first, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        ui::DialogItem &item = items.emplace_back();
        item.type = ui::DialogItem::Type::Edit;
        item.x1 = kRowLeft;
        item.y1 = static_cast<int>(i) + 2;
        item.x2 = kRowRight;
        item.focus = i == 0;
        item.editorRow = true;
        item.defaultButton = i == 0;
        item.text = texts[first + i];
    }
}

// Columns a button takes: its text without the hot key's mark, in "[ " and " ]".
int buttonWidth(HostText text)
{
    const int marks = static_cast<int>(std::count(text.begin(), text.end(), HostChar('&')));
    return static_cast<int>(text.size()) - marks + 4;
}

HostString number(std::size_t n) { return ascii<HostChar>(std::to_string(n)); }

// Under a page's rows, at row y: which phrases it shows, and the buttons to
// the pages before and after it, at the right edge.
void addPageItems(std::vector<ui::DialogItem> &items, int y, std::size_t first, std::size_t count,
                  std::size_t rows)
{
    using Type = ui::DialogItem::Type;
    const HostText back = msg(MPhrasesBack), on = msg(MPhrasesOn);
    ui::DialogItem onButton{.type = Type::Button, .x1 = kRowRight - buttonWidth(on) + 1, .y1 = y,
                            .x2 = kRowRight, .text = HostString(on)};
    onButton.disabled = first + count >= rows;
    ui::DialogItem backButton{.type = Type::Button, .x1 = onButton.x1 - 1 - buttonWidth(back),
                              .y1 = y, .x2 = onButton.x1 - 2, .text = HostString(back)};
    backButton.disabled = first == 0;
    items.push_back({.type = Type::Text, .x1 = kRowLeft, .y1 = y, .x2 = backButton.x1 - 2,
                     .text = fillIn(msg(MPhrasesShown),
                                    {number(first + 1), number(first + count), number(rows)})});
    items.push_back(std::move(backButton));
    items.push_back(std::move(onButton));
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
    std::vector<HostString> texts;  // each row as the user left it so far
    for (const PhraseRow<HostChar> &row : rows) texts.push_back(row.shown);
    // A dialog taller than the screen would hide its lower rows: past that,
    // the rows come a page at a time, and the page buttons keep what was typed.
    const std::size_t size = pageSize(rows.size(), screenRows());
    const bool paged = size < rows.size();
    const HostString title = ui::commandName(MEditPhrases);
    for (std::size_t first = 0;;) {
        const std::size_t count = std::min(size, rows.size() - first);
        std::vector<ui::DialogItem> items;
        addRowItems(items, texts, first, count);
        const int backItem = static_cast<int>(count) + 1, onItem = backItem + 1;
        if (paged) addPageItems(items, static_cast<int>(size) + 2, first, count, rows.size());
        ui::DialogSetup dialog;
        dialog.width = 50;
        dialog.height = static_cast<int>(size) + kAroundRows + (paged ? 1 : 0);
        dialog.title = title.c_str();
        dialog.helpTopic = help::EditPhrase;
        dialog.window = ui::Window::PhraseEditorDialog;
        const int closedBy = ui::runDialog(dialog, items);
        if (closedBy < 0) return;
        for (std::size_t i = 0; i < count; ++i) texts[first + i] = items[i].text;
        if (paged && closedBy == backItem && first > 0) {
            first -= size;
        } else if (paged && closedBy == onItem && first + count < rows.size()) {
            first += size;
        } else {
            break;
        }
    }
    // Every row as shown: the line stays as it is, even where joining the rows
    // would drop a closing break or an empty phrase.
    bool untouched = true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        untouched = untouched && texts[i] == rows[i].shown;
    if (untouched) return;

    std::vector<HostString> edited;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HostText text(texts[i]);
        edited.push_back(rowAsEdited(rows[i], text, keptCharacters(rows[i].shown, text),
                                     [](HostString &part) { currentEditor.oemToEditor(part); }));
    }
    const HostString joined = joinRows(edited);
    if (joined == text) return;  // nothing changed: the line is not written at all
    // The cursor line, with its own mark.
    currentEditor.setLine(kCursorLine, prefix + joined, line.eol ? eol.c_str() : nullptr);
}
