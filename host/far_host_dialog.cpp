// The emulated FAR's dialogs: the dialog procedure's notifications, the
// scenario's steps, DM_SETTEXTPTR/DM_GETTEXTPTR and the default handler.
#include "far_host.h"

#include <cstdint>
#include <cstring>

// Plays a plugin's dialog without a screen. `dialog` records what the plugin passed, takes the
// next queued answer and copies the items into a DialogRun, and `runDialog` then applies the
// answer's steps to that copy, calling the plugin's procedure as texts and buttons change. The
// run's address serves as the dialog handle: `sendDlgMessage` looks it up in `openDialogs_`, so a
// run must be on that list before the procedure is first called. When the steps end, texts and
// check box states go back to the plugin's items and the result is returned.
struct FarHost::DialogRun {
    // Must not grow once the dialog is open: notifications hand the procedure addresses of its
    // elements, and `runDialog` holds references to them across those calls.
    std::vector<FarDialogItem> items;  // the host's working copy, written back on close
    // The host's own buffers of the DIF_VAREDIT items, where their working
    // copies point; the plugin's buffers get the texts when the dialog closes.
    std::vector<std::vector<char>> varTexts;
    FARWINDOWPROC proc = nullptr;
    int focus = 0;
    bool open = true;
    int result = -1;
    // Counts only the DN_EDITCHANGE calls nested through DM_SETTEXTPTR; the one sent for a typed
    // step is not included.
    int notifyDepth = 0;
    bool runaway = false;  // notifications stopped until the outermost one returns
};

namespace {

// The dialog procedure takes its second parameter as a long, so an address travels as a number,
// which works where a long is as wide as a pointer. `sendDlgMessage` converts the other way.
long pointerParam(const void *p) { return static_cast<long>(reinterpret_cast<std::intptr_t>(p)); }

bool isEdit(const FarDialogItem &item) { return item.Type == DI_EDIT || item.Type == DI_FIXEDIT; }
bool isDisabled(const FarDialogItem &item) { return (item.Flags & DIF_DISABLE) != 0; }

// A masked field's mask, or empty for another item.
std::u16string maskOf(const FarDialogItem &item)
{
    // An empty result means there is nothing to check, and callers skip `maskAllows`. Mask bytes
    // are widened one by one without a code page, just as callers widen the text, so the two
    // compare alike.
    if (item.Type != DI_FIXEDIT || !(item.Flags & DIF_MASKEDIT) || !item.Mask) return {};
    return std::u16string(item.Mask, item.Mask + std::strlen(item.Mask));
}

// Cut to what the item holds, as FAR cuts a longer text.
void setItemText(FarDialogItem &item, std::string_view text)
{
    // For a buffer of PtrLength 100 the capacity is 99, so the terminator written at index n still
    // fits.
    const std::size_t n = std::min(text.size(), itemCapacity(item));
    if (isVarEdit(item)) {
        // With nowhere to write, the text is dropped without a report.
        if (!item.Ptr.PtrData || item.Ptr.PtrLength <= 0) return;
        std::memcpy(item.Ptr.PtrData, text.data(), n);
        item.Ptr.PtrData[n] = 0;
        return;
    }
    // Clearing the whole field first removes the tail of a longer earlier text and leaves the new
    // one terminated.
    std::memset(item.Data, 0, sizeof item.Data);
    std::memcpy(item.Data, text.data(), n);
}

// Gives the caller's item its final text: Data as a whole, or the text and
// its terminator in a DIF_VAREDIT item's buffer, whose pointer stays the caller's.
void giveTextBack(FarDialogItem &callers, const FarDialogItem &working)
{
    // Besides the text, this is all the caller gets back; changes to other fields of the working
    // copy are lost.
    if (callers.Type == DI_CHECKBOX) callers.Selected = working.Selected;
    if (!isVarEdit(callers)) {
        std::memcpy(callers.Data, working.Data, sizeof callers.Data);
        return;
    }
    setItemText(callers, itemText(working));
}

// An item marked Focus wins even if it is disabled. Otherwise the first enabled edit field or
// button is taken, passing over check boxes, and 0 is the fallback, also for an empty dialog.
int firstFocus(const std::vector<FarDialogItem> &items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Focus) return static_cast<int>(i);
    for (std::size_t i = 0; i < items.size(); ++i)
        if ((isEdit(items[i]) || items[i].Type == DI_BUTTON) && !isDisabled(items[i]))
            return static_cast<int>(i);
    return 0;
}

const char *notificationName(int msg)
{
    switch (msg) {
    case DN_INITDIALOG: return "DN_INITDIALOG";
    case DN_EDITCHANGE: return "DN_EDITCHANGE";
    case DN_BTNCLICK: return "DN_BTNCLICK";
    default: return "DN_?";
    }
}

}  // namespace

// With no answer queued this returns -1 before the procedure is ever called, leaving the plugin's
// items untouched. A cancelled dialog also returns -1, but its texts are written back.
int FarHost::dialog(int x1, int y1, int x2, int y2, const char *help, FarDialogItem *items,
                    int count, FARWINDOWPROC proc, long param)
{
    DialogRecord record;
    record.helpTopic = help ? help : "";
    record.x1 = x1;
    record.y1 = y1;
    record.x2 = x2;
    record.y2 = y2;
    // Both edges count: X1 5 and X2 64 give 60, the same as X1 -1 and X2 60.
    record.width = x1 == -1 ? x2 : x2 - x1 + 1;  // -1: centred, X2 and Y2 are the size
    record.height = y1 == -1 ? y2 : y2 - y1 + 1;
    record.extended = proc != nullptr;
    // A null array or a count of zero or less leaves the record empty. The later loops go by the
    // copied items, so `items` is not read or written then.
    if (items && count > 0) record.items.assign(items, items + count);
    for (const FarDialogItem &item : record.items) record.texts.push_back(itemText(item));
    traceLine(std::string(proc ? "DialogEx" : "Dialog") + " help " + quoteText(record.helpTopic) +
              " size " + std::to_string(record.width) + "x" + std::to_string(record.height));
    for (std::size_t i = 0; i < record.items.size(); ++i)
        traceLine("  " + std::to_string(i) + " type " + std::to_string(record.items[i].Type) +
                  (isVarEdit(record.items[i])
                       ? " varedit " + std::to_string(record.items[i].Ptr.PtrLength)
                       : "") +
                  " " + quoteText(record.texts[i]));
    // Reported only when a length is claimed for the absent buffer; the dialog still goes on.
    for (std::size_t i = 0; i < record.items.size(); ++i)
        if (isVarEdit(record.items[i]) && record.items[i].Ptr.PtrLength > 0 &&
            !record.items[i].Ptr.PtrData)
            fail("dialog item " + std::to_string(i) + " has DIF_VAREDIT and no buffer");

    // FAR fits a masked field's text to its mask: a plugin that gives another
    // would read back a text it did not set.
    for (std::size_t i = 0; i < record.items.size(); ++i)
        if (const std::u16string mask = maskOf(record.items[i]);
            !mask.empty() &&
            !maskAllows(mask, std::u16string(record.texts[i].begin(), record.texts[i].end())))
            fail("dialog item " + std::to_string(i) + " has the mask " +
                 quoteText(record.items[i].Mask) + " and the text " + quoteText(record.texts[i]) +
                 ", which FAR would fit to the mask");
    // Kept as an index because the procedure may open another dialog, and the push_back for that
    // one can move the records.
    const std::size_t index = dialogs.size();
    dialogs.push_back(record);
    if (dialogAnswers.empty()) {
        fail("unexpected dialog " + quoteText(record.helpTopic));
        return -1;
    }
    // Taken off the queue before the procedure runs, so a dialog opened from inside it gets the
    // next answer, not this one.
    const std::vector<DialogStep> steps = std::move(dialogAnswers.front());
    dialogAnswers.pop_front();

    DialogRun run;
    run.items = record.items;
    run.varTexts.resize(run.items.size());
    for (std::size_t i = 0; i < run.items.size(); ++i) {
        FarDialogItem &item = run.items[i];
        // An item without room for text gets no buffer of the host's and keeps the pointer it came
        // with.
        if (!isVarEdit(item) || itemCapacity(item) == 0) continue;
        run.varTexts[i].assign(itemCapacity(item) + 1, 0);
        // Must come before `setItemText`, which writes through this pointer and would otherwise
        // write into the plugin's buffer.
        item.Ptr.PtrData = run.varTexts[i].data();
        setItemText(item, record.texts[i]);
    }
    run.proc = proc;
    run.focus = firstFocus(run.items);
    // Listed before DN_INITDIALOG so that the handler can already send messages to this dialog.
    openDialogs_.push_back(&run);
    if (proc) {
        // `param` reaches the procedure only here. The answer is traced and changes nothing.
        const long answer = proc(&run, DN_INITDIALOG, 0, param);
        traceLine("  DN_INITDIALOG -> " + std::to_string(answer));
    }
    runDialog(run, steps);
    // Dialogs nest, so one opened by the procedure has already removed itself and the last entry
    // is this run.
    openDialogs_.pop_back();
    for (std::size_t i = 0; i < run.items.size(); ++i) giveTextBack(items[i], run.items[i]);
    dialogs[index].result = run.result;
    traceLine("  -> " + std::to_string(run.result));
    return run.result;
}

// Leaves `run.result` as the closing item, or -1 after Cancel or a step that cannot be carried
// out. An answer has to fit the dialog exactly: steps left over after it closes and a dialog left
// open after the last step are both failures.
void FarHost::runDialog(DialogRun &run, const std::vector<DialogStep> &steps)
{
    const int n = static_cast<int>(run.items.size());
    // Calls the procedure unchecked, so each caller tests `run.proc` first.
    auto notify = [&](int msg, int item, long param2) {
        const long answer = run.proc(&run, msg, item, param2);
        traceLine(std::string("  ") + notificationName(msg) + " " + std::to_string(item) + " -> " +
                  std::to_string(answer));
        return answer;
    };
    auto stop = [&](const std::string &what, int line) {
        fail(what, line);
        run.open = false;
        run.result = -1;
    };
    for (const DialogStep &step : steps) {
        // The result of the step that closed the dialog stands; only the surplus is reported.
        if (!run.open) {
            fail("unused answer: the dialog had already closed", step.sourceLine);
            return;
        }
        // The cases below index the items without further checks and rely on this one. An Accept
        // without an item passes, since it uses the focus.
        if (step.needsItem() && (step.item < 0 || step.item >= n)) {
            stop("the dialog has no item " + std::to_string(step.item) + " (" + std::to_string(n) +
                     " items)",
                 step.sourceLine);
            return;
        }
        switch (step.kind) {
        case DialogStep::Type:
        case DialogStep::Edit: {
            FarDialogItem &item = run.items[step.item];
            if (!isEdit(item) || isDisabled(item))
                return stop("item " + std::to_string(step.item) + " cannot be typed into",
                            step.sourceLine);
            std::string text = step.text;
            if (step.kind == DialogStep::Edit) {
                text = itemText(item);
                const std::size_t at = text.find(step.text);
                if (at == std::string::npos)
                    return stop(
                        "item " + std::to_string(step.item) + " holds no " + quoteText(step.text),
                        step.sourceLine);
                // Only the first match changes: in "abcabc", replacing "b" with "X" gives
                // "aXcabc". An empty search text matches at 0, so the replacement is inserted at
                // the front.
                text.replace(at, step.text.size(), step.replacement);
            }
            // Tested before anything is stored, so a refused text leaves the item and the focus as
            // they were.
            if (const std::u16string mask = maskOf(item);
                !mask.empty() && !maskAllows(mask, std::u16string(text.begin(), text.end())))
                return stop("item " + std::to_string(step.item) + " has the mask " +
                                quoteText(item.Mask) + ": no typing leaves " + quoteText(text) +
                                " in it",
                            step.sourceLine);
            run.focus = step.item;
            setItemText(item, text);
            traceLine("  type " + std::to_string(step.item) + " " + quoteText(text));
            // Sent once for the whole text, after it is stored, so a handler that asks for the
            // text sees the new one. The answer is only traced: FALSE does not undo the typing.
            if (run.proc) notify(DN_EDITCHANGE, step.item, pointerParam(&item));
            break;
        }
        case DialogStep::Click: {
            FarDialogItem &item = run.items[step.item];
            if (item.Type == DI_CHECKBOX && !isDisabled(item)) {
                // A check box turns over and tells the procedure its new state.
                run.focus = step.item;
                item.Selected = !item.Selected;
                traceLine("  click " + std::to_string(step.item));
                if (run.proc) notify(DN_BTNCLICK, step.item, item.Selected);
                break;
            }
            if (item.Type != DI_BUTTON || isDisabled(item))
                return stop("item " + std::to_string(step.item) + " cannot be clicked",
                            step.sourceLine);
            run.focus = step.item;
            traceLine("  click " + std::to_string(step.item));
            // Without a procedure the button behaves as if it had answered FALSE and closes the
            // dialog. Any other answer, or DIF_BTNNOCLOSE, keeps it open for the next step.
            const long answer = run.proc ? notify(DN_BTNCLICK, step.item, 0) : FALSE;
            if (answer == FALSE && !(item.Flags & DIF_BTNNOCLOSE)) {
                run.open = false;
                run.result = step.item;
            }
            break;
        }
        case DialogStep::Check: {
            // Any kind of item can be checked, and the match must be exact. A mismatch is recorded
            // but the remaining steps still run.
            const std::string seen = itemText(run.items[step.item]);
            if (seen != step.text)
                fail("expected item " + std::to_string(step.item) + " " + quoteText(step.text) +
                         ", seen " + quoteText(seen),
                     step.sourceLine);
            break;
        }
        case DialogStep::Accept:
            run.open = false;
            // After typing into item 3, an Accept without an item returns 3. The item need not be
            // a button, and no DN_BTNCLICK is sent.
            run.result = step.item >= 0 ? step.item : run.focus;
            break;
        case DialogStep::Cancel:
            run.open = false;
            run.result = -1;
            break;
        }
    }
    if (run.open)
        stop("the dialog was still open after its last step",
             steps.empty() ? 0 : steps.back().sourceLine);
}

long FarHost::sendDlgMessage(HANDLE handle, int msg, int param1, long param2)
{
    DialogRun *run = nullptr;
    // The handle is only compared with the addresses of open runs, so one kept from a closed
    // dialog is not dereferenced.
    for (DialogRun *open : openDialogs_)
        if (open == handle) run = open;
    if (!run) {
        fail("SendDlgMessage " + std::to_string(msg) + " to a dialog that is not open");
        return 0;
    }
    if (msg != DM_SETTEXTPTR && msg != DM_GETTEXTPTR) {
        fail("SendDlgMessage " + std::to_string(msg) + " is not emulated");
        return 0;
    }
    if (param1 < 0 || param1 >= static_cast<int>(run->items.size())) {
        fail("SendDlgMessage " + std::to_string(msg) + " to item " + std::to_string(param1) +
             ", which the dialog does not have");
        return 0;
    }
    FarDialogItem &item = run->items[param1];
    const auto *text = reinterpret_cast<const char *>(static_cast<std::intptr_t>(param2));
    if (msg == DM_GETTEXTPTR) {
        const std::string current = itemText(item);
        // A null buffer asks for the length alone. Otherwise the buffer must hold one byte more
        // than the returned length, for the terminator.
        if (param2)
            std::memcpy(reinterpret_cast<char *>(static_cast<std::intptr_t>(param2)),
                        current.c_str(), current.size() + 1);
        return static_cast<long>(current.size());
    }
    // Copied first: the text may be this item's own Data, handed out with DN_EDITCHANGE.
    const std::string newText =
        text ? std::string(text, strnlen(text, itemCapacity(item))) : std::string();
    // A null text empties the item. A longer one was read no further than the item's capacity, so
    // it needs no terminator within that range.
    setItemText(item, newText);
    // The text is already stored, so a mismatch is reported without refusing the message.
    if (const std::u16string mask = maskOf(item);
        !mask.empty() && !maskAllows(mask, std::u16string(newText.begin(), newText.end())))
        fail("DM_SETTEXTPTR " + quoteText(newText) + " into item " + std::to_string(param1) +
             " of the mask " + quoteText(item.Mask) + ", which FAR would fit to the mask");
    traceLine("  DM_SETTEXTPTR " + std::to_string(param1) + " " + quoteText(itemText(item)));
    if (setTextNotifies && run->proc && isEdit(item) && !run->runaway) {
        // With 32 notifications running, the next is refused. The text itself has been set, hence
        // TRUE.
        if (run->notifyDepth >= maxDialogNotifyDepth) {
            fail("DN_EDITCHANGE handlers kept setting each other's texts (" +
                 std::to_string(maxDialogNotifyDepth) + " deep)");
            run->runaway = true;  // every level above would set its texts again: fan-out
            return TRUE;
        }
        ++run->notifyDepth;
        const long answer = run->proc(run, DN_EDITCHANGE, param1, pointerParam(&item));
        // Reaching 0 means the outermost notification has returned, so later messages may notify
        // again. Until then texts are still set, but silently.
        if (--run->notifyDepth == 0) run->runaway = false;
        traceLine("  DN_EDITCHANGE " + std::to_string(param1) + " -> " + std::to_string(answer));
    }
    return TRUE;
}

int WINAPI FarHost::dialogService(int number, int x1, int y1, int x2, int y2, const char *help,
                                  FarDialogItem *items, int count)
{
    FarHost &host = current();
    // The dialog is shown whatever this check finds.
    host.checkModule("Dialog", number);
    return host.dialog(x1, y1, x2, y2, help, items, count, nullptr, 0);
}

int WINAPI FarHost::dialogExService(int number, int x1, int y1, int x2, int y2, const char *help,
                                    FarDialogItem *items, int count, DWORD /*reserved*/,
                                    DWORD /*flags*/, FARWINDOWPROC proc, long param)
{
    FarHost &host = current();
    host.checkModule("DialogEx", number);
    return host.dialog(x1, y1, x2, y2, help, items, count, proc, param);
}

long WINAPI FarHost::sendDlgMessageService(HANDLE dialog, int msg, int param1, long param2)
{
    return current().sendDlgMessage(dialog, msg, param1, param2);
}

// Where a procedure passes on what it does not handle. FALSE for DN_BTNCLICK is the answer on
// which `runDialog` closes the dialog.
long WINAPI FarHost::defDlgProcService(HANDLE /*dialog*/, int msg, int /*param1*/, long /*param2*/)
{
    // Buttons close the dialog by default; a typed change is accepted.
    if (msg == DN_BTNCLICK) return FALSE;
    if (msg == DN_EDITCHANGE) return TRUE;
    return 0;
}
