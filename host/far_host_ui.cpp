// The emulated FAR's menus, message boxes and input box: each call recorded and
// answered from the scenario's queue.
#include "far_host.h"

#include <algorithm>
#include <cstring>

namespace {

// The low word of an extended item's flags is the character of its check mark.
constexpr DWORD checkMarkMask = 0xFFFF;
// Any of the FMSG_MB_ button sets gives the box buttons of its own.
constexpr DWORD buttonSetMask = 0xF0000;

// Building a std::string from a null pointer is undefined, and callers may leave out texts such as
// the title or help topic.
std::string textOf(const char *text) { return text ? text : ""; }

MenuRecord::Item plainItem(const FarMenuItem &item)
{
    MenuRecord::Item out;
    // The length is bounded by the array, since a text that fills it has no terminator.
    out.text.assign(item.Text, strnlen(item.Text, sizeof item.Text));
    out.selected = item.Selected != 0;
    // Checked is both the flag and the mark's character: 0 is unchecked, and 42 is checked with
    // '*'.
    out.checked = item.Checked != 0;
    out.checkMark = item.Checked;
    out.separator = item.Separator != 0;
    return out;
}

MenuRecord::Item extendedItem(const FarMenuItemEx &item)
{
    MenuRecord::Item out;
    // Text holds either a pointer or the characters themselves, and only this flag tells which;
    // reading the wrong one would take characters for an address.
    if (item.Flags & MIF_USETEXTPTR)
        out.text = textOf(item.Text.TextPtr);
    else
        out.text.assign(item.Text.Text, strnlen(item.Text.Text, sizeof item.Text.Text));
    out.selected = (item.Flags & MIF_SELECTED) != 0;
    out.checked = (item.Flags & MIF_CHECKED) != 0;
    // The low word counts only with MIF_CHECKED set. MIF_CHECKED with 0x2A gives mark 42; 0x2A
    // alone gives 0.
    out.checkMark = out.checked ? static_cast<int>(item.Flags & checkMarkMask) : 0;
    out.separator = (item.Flags & MIF_SEPARATOR) != 0;
    out.disabled = (item.Flags & MIF_DISABLE) != 0;
    return out;
}

// Each mark brings its own leading space, so the result can follow a quoted text directly, and an
// item without marks adds nothing.
std::string itemMarks(const MenuRecord::Item &item)
{
    std::string marks;
    if (item.checked) marks += " checked";
    if (item.selected) marks += " selected";
    if (item.disabled) marks += " disabled";
    if (item.separator) marks += " separator";
    return marks;
}

}  // namespace

int FarHost::menu(DWORD flags, const char *title, const char *bottom, const char *help, int x,
                  int y, int maxHeight, const FarMenuItem *items, int count)
{
    MenuRecord record;
    record.title = textOf(title);
    record.bottom = textOf(bottom);
    record.helpTopic = textOf(help);
    record.flags = flags;
    record.x = x;
    record.y = y;
    record.maxHeight = maxHeight;
    // A null array gives an empty menu whatever the count says.
    for (int i = 0; items && i < count; ++i) {
        // The cast comes before the index because the two item types differ in layout, so stepping
        // through the array as FarMenuItem would land in the wrong places.
        record.items.push_back(flags & FMENU_USEEXT
                                   ? extendedItem(reinterpret_cast<const FarMenuItemEx *>(items)[i])
                                   : plainItem(items[i]));
    }
    return answerMenu(std::move(record));
}

// Traces the menu, takes the next queued answer and checks it against the items as a user could
// choose them. The record is stored with the result actually returned, so a refused answer appears
// there as -1.
int FarHost::answerMenu(MenuRecord record)
{
    traceLine("Menu " + quoteText(record.title) + " help " + quoteText(record.helpTopic) +
              " flags " + std::to_string(record.flags) +
              (record.windowId.empty() ? "" : " id " + record.windowId));
    for (std::size_t i = 0; i < record.items.size(); ++i)
        traceLine("  " + std::to_string(i) + " " + quoteText(record.items[i].text) +
                  itemMarks(record.items[i]));

    int result = -1;
    // With no answer queued the menu is reported and closes as if by Esc.
    if (menuAnswers.empty()) {
        fail("unexpected menu " + quoteText(record.title));
    } else {
        result = menuAnswers.front();
        menuAnswers.pop_front();
        const int n = static_cast<int>(record.items.size());
        // A queued -1 is a scripted Esc and needs no matching item.
        if (result != -1) {
            const bool exists = result >= 0 && result < n;
            // The range test comes first, as it guards the indexing after it. Answer 5 in a menu
            // of 3 is reported as not existing. For an item that exists, separator or disabled is
            // set here, so itemMarks is not empty and substr(1) just drops its leading space.
            if (!exists || record.items[result].separator || record.items[result].disabled) {
                fail("menu " + quoteText(record.title) + ": item " + std::to_string(result) +
                     (exists
                          ? " cannot be chosen (" + itemMarks(record.items[result]).substr(1) + ")"
                          : " does not exist (" + std::to_string(n) + " items)"));
                result = -1;
            }
        }
    }
    record.result = result;
    traceLine("  -> " + std::to_string(result));
    menus.push_back(std::move(record));
    return result;
}

// Takes nothing from a queue: the answer follows from the arguments alone. Either a button count
// or one of the FMSG_MB_ sets makes it 0, the first button; with neither it is -1.
int FarHost::message(DWORD flags, const char *help, const char *const *items, int count,
                     int buttons)
{
    MessageRecord record;
    record.flags = flags;
    record.helpTopic = textOf(help);
    record.buttons = buttons;
    for (int i = 0; items && i < count; ++i) record.items.push_back(textOf(items[i]));
    recordMessage(std::move(record));
    // Enter on the first button; a box without buttons only shows itself.
    return buttons > 0 || (flags & buttonSetMask) ? 0 : -1;
}

// Puts the whole box on one trace line, then moves the record into the list. The line has to be
// built first, while the record still has its texts.
void FarHost::recordMessage(MessageRecord record)
{
    std::string line = "Message flags " + std::to_string(record.flags);
    if (!record.windowId.empty()) line += " id " + record.windowId;
    for (const std::string &item : record.items) {
        line += ' ';
        line += quoteText(item);
    }
    traceLine(line);
    messageBoxes.push_back(std::move(record));
}

int FarHost::inputBox(const char *title, const char *prompt, const char *historyName,
                      const char *source, char *dest, int destLength, const char *help, DWORD flags)
{
    InputRecord record;
    record.title = textOf(title);
    record.prompt = textOf(prompt);
    record.history = textOf(historyName);
    record.source = textOf(source);  // read first: the destination may be the same buffer
    record.helpTopic = textOf(help);
    record.destLength = destLength;
    record.flags = flags;
    int result = 0;
    // No answer leaves the result at 0 and the destination as it was.
    if (const std::optional<std::string> answer = takeInputAnswer(record)) {
        // As in FAR, an empty entry confirmed counts as Esc unless the caller allows it.
        const bool accepted = !answer->empty() || (flags & FIB_ENABLEEMPTY);
        // A missing or zero-length destination also ends as not confirmed, since there is nowhere
        // to put the text.
        if (accepted && dest && destLength > 0) {
            // destLength counts the terminator: with 5, the answer "abcdef" is stored as "abcd".
            const std::size_t n =
                std::min(answer->size(), static_cast<std::size_t>(destLength - 1));
            std::memcpy(dest, answer->data(), n);
            dest[n] = 0;
            // The history keeps the text as cut to the destination, newest first and without
            // repeats: entering b into a, b, c gives b, a, c. An empty entry is not kept.
            if (!record.history.empty() && n > 0) {
                std::vector<std::string> &kept = history[record.history];
                const std::string entry(*answer, 0, n);
                std::erase(kept, entry);
                kept.insert(kept.begin(), entry);
            }
            result = 1;
        }
    }
    // Reached on every path, so unconfirmed and unexpected boxes are recorded too.
    finishInput(std::move(record), result);
    return result;
}

// The box is traced before the queue is looked at, so an unexpected one still shows all its
// details. The answer is taken off the queue, so each serves one box.
std::optional<std::string> FarHost::takeInputAnswer(const InputRecord &record)
{
    traceLine("InputBox " + quoteText(record.title) + " " + quoteText(record.prompt) + " history " +
              quoteText(record.history) + " text " + quoteText(record.source) + " help " +
              quoteText(record.helpTopic) + " length " + std::to_string(record.destLength) +
              (record.windowId.empty() ? "" : " id " + record.windowId));
    if (inputAnswers.empty()) {
        fail("unexpected input box " + quoteText(record.title));
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(inputAnswers.front());
    inputAnswers.pop_front();
    return answer;
}

// Stores the record only once its result is known.
void FarHost::finishInput(InputRecord record, int result)
{
    record.result = result;
    traceLine("  -> " + std::to_string(result));
    inputs.push_back(std::move(record));
}

int WINAPI FarHost::menuService(int number, int x, int y, int maxHeight, DWORD flags,
                                const char *title, const char *bottom, const char *help,
                                const int * /*breakKeys*/, int *breakCode, const FarMenuItem *items,
                                int count)
{
    FarHost &host = current();
    host.checkModule("Menu", number);
    // Set before the menu runs, so the caller does not read a stale value as a pressed break key.
    if (breakCode) *breakCode = -1;  // no break key was pressed
    return host.menu(flags, title, bottom, help, x, y, maxHeight, items, count);
}

int WINAPI FarHost::messageService(int number, DWORD flags, const char *help,
                                   const char *const *items, int count, int buttons)
{
    FarHost &host = current();
    host.checkModule("Message", number);
    return host.message(flags, help, items, count, buttons);
}

int WINAPI FarHost::inputBoxService(const char *title, const char *prompt, const char *historyName,
                                    const char *source, char *dest, int destLength,
                                    const char *help, DWORD flags)
{
    // This call has no module number, so unlike the menu and message services it checks none.
    return current().inputBox(title, prompt, historyName, source, dest, destLength, help, flags);
}
