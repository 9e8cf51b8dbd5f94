// The emulated FAR 3's dialogs: DialogInit copies the items, DialogRun sends the
// procedure its notifications and plays the scenario's steps, the results are
// read with DM_GETCONSTTEXTPTR, DM_GETTEXT and DM_GETCHECK until DialogFree.
// Unlike FAR 1.75, setting an edit line's text once DN_INITDIALOG has returned
// sends that item's DN_EDITCHANGE; during an item's own DN_EDITCHANGE its hook
// is off, so only setting another item notifies.
#include "far_host.h"

#include "unicode_text.h"

#include <algorithm>
#include <cstring>

namespace {

using far3::FarChar;

// Stops at the terminator, or after maxLength characters if that comes first. A maxLength of 0
// means no limit, which suits an item's MaxLength of 0 and a DM_SETTEXT without a length. A null
// text gives an empty string.
std::u16string textOf(const FarChar *text, std::size_t maxLength = 0)
{
    std::u16string out;
    if (!text) return out;
    for (std::size_t i = 0; text[i] && (maxLength == 0 || i < maxLength); ++i)
        out += static_cast<char16_t>(text[i]);
    return out;
}

// Decides which items can be typed into and which send DN_EDITCHANGE when their text changes;
// setting the text of other types stays silent.
bool isEdit(const far3::FarDialogItem &item)
{
    return item.Type == far3::DI_EDIT || item.Type == far3::DI_FIXEDIT;
}
bool isDisabled(const far3::FarDialogItem &item) { return (item.Flags & far3::DIF_DISABLE) != 0; }

// Text that does not convert, such as an unpaired surrogate, becomes a single "?" as a whole, so
// traces, records and Check steps still have something to show.
std::string utf8(const std::u16string &text) { return utf16ToUtf8(text).value_or("?"); }

// The FAR 1.7x record the expectations read: the same marks, the text in UTF-8.
FarDialogItem recordItem(const Far3Dialog::Item &item)
{
    // Zeroed first, so the copy into Data below needs no terminator of its own.
    FarDialogItem out{};
    out.Type = item.source.Type;
    out.X1 = static_cast<int>(item.source.X1);
    out.Y1 = static_cast<int>(item.source.Y1);
    out.X2 = static_cast<int>(item.source.X2);
    out.Y2 = static_cast<int>(item.source.Y2);
    out.Focus = (item.source.Flags & far3::DIF_FOCUS) != 0;
    out.DefaultButton = (item.source.Flags & far3::DIF_DEFAULTBUTTON) != 0;
    // Only the low 32 bits of the flags fit here.
    out.Flags = static_cast<DWORD>(item.source.Flags);
    out.Selected = static_cast<int>(item.source.Selected);
    const std::string text = utf8(item.text);
    // Data holds a text cut to its size less one byte. The uncut text goes into the record's
    // texts, filled beside this in DialogInit.
    std::memcpy(out.Data, text.data(), std::min(text.size(), sizeof out.Data - 1));
    return out;
}

// Two passes, so a DIF_FOCUS mark late in the list wins over an earlier edit line. Without a mark,
// the first enabled edit line or button gets the focus. The fallback 0 also covers an empty list,
// so the result is not proof that such an item exists.
int firstFocus(const std::vector<Far3Dialog::Item> &items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].source.Flags & far3::DIF_FOCUS) return static_cast<int>(i);
    for (std::size_t i = 0; i < items.size(); ++i)
        if ((isEdit(items[i].source) || items[i].source.Type == far3::DI_BUTTON) &&
            !isDisabled(items[i].source))
            return static_cast<int>(i);
    return 0;
}

const char *notificationName(std::intptr_t msg)
{
    switch (msg) {
    case far3::DN_INITDIALOG: return "DN_INITDIALOG";
    case far3::DN_EDITCHANGE: return "DN_EDITCHANGE";
    case far3::DN_BTNCLICK: return "DN_BTNCLICK";
    case far3::DN_CLOSE: return "DN_CLOSE";
    default: return "DN_?";
    }
}

}  // namespace

// Builds two things from the plugin's items: the live dialog, which the later services change, and
// a DialogRecord of how it looked at the start. It also claims the scenario's next answer here,
// not in DialogRun, so answers go out in the order of the DialogInit calls.
HANDLE WINAPI FarHost::dialogInit3Service(const GUID *pluginId, const GUID *id, std::intptr_t x1,
                                          std::intptr_t y1, std::intptr_t x2, std::intptr_t y2,
                                          const FarChar *help, const far3::FarDialogItem *items,
                                          std::size_t count, std::intptr_t, far3::FARDIALOGFLAGS,
                                          far3::FARWINDOWPROC proc, void *param)
{
    FarHost &host = current();
    host.checkPlugin("DialogInit", pluginId);
    // FAR reads the window's GUID unconditionally.
    if (!id) {
        host.fail("DialogInit called without the dialog's GUID (FAR 3 reads it unconditionally)");
        return INVALID_HANDLE_VALUE;
    }
    auto dialog = std::make_unique<Far3Dialog>();
    dialog->id = *id;
    dialog->proc = proc;
    dialog->param = param;
    for (std::size_t i = 0; items && i < count; ++i) {
        Far3Dialog::Item item;
        // This copies the plugin's pointers too. The texts behind them are therefore copied
        // separately, before the pointers are cleared at the end of the loop.
        item.source = items[i];
        item.text = textOf(items[i].Data, items[i].MaxLength);
        item.history = textOf(items[i].History);
        // The mask stays empty for other items, and the rest of the code takes an empty mask to
        // mean that there is nothing to check.
        if (items[i].Type == far3::DI_FIXEDIT && (items[i].Flags & far3::DIF_MASKEDIT))
            item.mask = textOf(items[i].Mask);
        // FAR fits a masked field's text to its mask: a plugin that gives another
        // would read back a text it did not set.
        if (!item.mask.empty() && !maskAllows(item.mask, item.text))
            host.fail("dialog item " + std::to_string(i) + " has the mask " +
                      quoteText(utf8(item.mask)) + " and the text " + quoteText(utf8(item.text)) +
                      ", which FAR would fit to the mask");
        item.source.Data = nullptr;  // FAR keeps its own copy: the plugin's may go
        item.source.History = nullptr;
        item.source.Mask = nullptr;
        dialog->items.push_back(std::move(item));
    }
    dialog->focus = firstFocus(dialog->items);

    DialogRecord record;
    record.helpTopic = utf8(textOf(help));
    record.x1 = static_cast<int>(x1);
    record.y1 = static_cast<int>(y1);
    record.x2 = static_cast<int>(x2);
    record.y2 = static_cast<int>(y2);
    // For example, x1 = -1 and x2 = 76 give the width 76, while x1 = 5 and x2 = 74 give 74 - 5 + 1
    // = 70, both edges counted.
    record.width =
        static_cast<int>(x1 == -1 ? x2 : x2 - x1 + 1);  // -1: centred, X2 and Y2 are the size
    record.height = static_cast<int>(y1 == -1 ? y2 : y2 - y1 + 1);
    record.extended = proc != nullptr;
    for (const Far3Dialog::Item &item : dialog->items) {
        record.items.push_back(recordItem(item));
        record.texts.push_back(utf8(item.text));
    }
    host.traceLine("DialogInit help " + quoteText(record.helpTopic) + " size " +
                   std::to_string(record.width) + "x" + std::to_string(record.height) + " id " +
                   host.windowIdText("DialogInit", id, true));
    for (std::size_t i = 0; i < dialog->items.size(); ++i)
        host.traceLine("  " + std::to_string(i) + " type " +
                       std::to_string(dialog->items[i].source.Type) + " " +
                       quoteText(utf8(dialog->items[i].text)));
    // Taken before the push, so it is the index the record is about to get. An index stays right
    // when the vector grows and moves its records, where a pointer would not. DialogRun needs it
    // to store the result.
    dialog->recordIndex = host.dialogs.size();
    host.dialogs.push_back(std::move(record));
    // Without an answer the failure is noted, but the dialog is still made and its handle
    // returned, so the plugin can go on. DialogRun then sends DN_INITDIALOG and plays no steps.
    if (host.dialogAnswers.empty()) {
        host.fail("unexpected dialog " + quoteText(host.dialogs.back().helpTopic));
    } else {
        dialog->steps = std::move(host.dialogAnswers.front());
        host.dialogAnswers.pop_front();
        dialog->answered = true;
    }
    // The host owns the dialog and the handle is its plain address. Growing the list moves only
    // the owning pointers, so handles given out earlier stay good until DialogFree.
    host.far3Dialogs_.push_back(std::move(dialog));
    return host.far3Dialogs_.back().get();
}

// Looks the handle up by comparing addresses and never reads through it first, so a stale or
// foreign handle ends as a recorded failure and a null result. Callers must test for null.
Far3Dialog *FarHost::far3Dialog(const char *service, HANDLE handle)
{
    for (const auto &dialog : far3Dialogs_)
        if (dialog.get() == handle) return dialog.get();
    fail(std::string(service) + " with a handle that DialogInit did not give or DialogFree ended");
    return nullptr;
}

// Sends DN_INITDIALOG, then lets runFar3Dialog play the steps, and copies the outcome into the
// dialog's record. A dialog can be run once; a second call or an unknown handle gives -1.
std::intptr_t WINAPI FarHost::dialogRun3Service(HANDLE handle)
{
    FarHost &host = current();
    Far3Dialog *dialog = host.far3Dialog("DialogRun", handle);
    if (!dialog) return -1;
    if (dialog->ran) {
        host.fail("DialogRun twice on one dialog");
        return -1;
    }
    dialog->ran = true;
    dialog->initialising = true;
    // The dialog is not open yet, so texts set by this handler send no DN_EDITCHANGE and a
    // DM_CLOSE has no effect. The handler's answer is traced but not used.
    host.notify3(*dialog, far3::DN_INITDIALOG, 0, dialog->param);
    dialog->initialising = false;
    dialog->open = true;
    if (dialog->answered) host.runFar3Dialog(*dialog, dialog->steps);
    dialog->open = false;
    host.dialogs[dialog->recordIndex].result = dialog->result;
    host.traceLine("  -> " + std::to_string(dialog->result));
    return dialog->result;
}

// Destroys the dialog, and with it the buffers that DM_GETCONSTTEXTPTR handed out. The
// DialogRecord stays in the host for the expectations.
void WINAPI FarHost::dialogFree3Service(HANDLE handle)
{
    FarHost &host = current();
    if (!host.far3Dialog("DialogFree", handle)) return;
    std::erase_if(host.far3Dialogs_, [&](const auto &dialog) { return dialog.get() == handle; });
}

// A dialog without a procedure gets the default answers. The trace line is written after the
// procedure returns, so notifications it caused on the way appear above their cause.
std::intptr_t FarHost::notify3(Far3Dialog &dialog, std::intptr_t msg, std::intptr_t item,
                               void *param2)
{
    const std::intptr_t answer = dialog.proc ? dialog.proc(&dialog, msg, item, param2)
                                             : defDlgProc3Service(&dialog, msg, item, param2);
    traceLine(std::string("  ") + notificationName(msg) + " " + std::to_string(item) + " -> " +
              std::to_string(answer));
    return answer;
}

// The one way a text changes after DialogInit, both for typed steps and for DM_SETTEXT and
// DM_SETTEXTPTR. It cuts the text to MaxLength, checks the mask, stores it and then notifies. A
// mask mismatch is recorded, but the text is stored all the same.
std::intptr_t FarHost::setFar3Text(Far3Dialog &dialog, int index, std::u16string text)
{
    Far3Dialog::Item &item = dialog.items[static_cast<std::size_t>(index)];
    if (item.source.MaxLength && text.size() > item.source.MaxLength)
        text.resize(item.source.MaxLength);
    if (!item.mask.empty() && !maskAllows(item.mask, text))
        fail("item " + std::to_string(index) + " of the mask " + quoteText(utf8(item.mask)) +
             " set to " + quoteText(utf8(text)) + ", which FAR would fit to the mask");
    item.text = std::move(text);
    // Makes the next DM_GETCONSTTEXTPTR rebuild its buffer, which may move it.
    item.constTextValid = false;
    traceLine("  set text " + std::to_string(index) + " " + quoteText(utf8(item.text)));
    // The editing list holds the items whose DN_EDITCHANGE is still running. If the handler for
    // item 3 sets item 5, item 5 notifies; if that handler then sets item 3, nothing is sent, and
    // the chain ends two deep.
    const bool hooked =
        std::find(dialog.editing.begin(), dialog.editing.end(), index) == dialog.editing.end();
    if (dialog.open && isEdit(item.source) && hooked) {
        // Bounds long chains through many different items, which the editing list alone would let
        // run through each of them. The text has already been stored at this point; only the
        // notification is dropped.
        if (dialog.notifyDepth >= maxDialogNotifyDepth) {
            fail("DN_EDITCHANGE handlers kept setting each other's texts (" +
                 std::to_string(maxDialogNotifyDepth) + " deep)");
            return static_cast<std::intptr_t>(item.text.size());
        }
        ++dialog.notifyDepth;
        // The push and the count must be undone in step after the notification, or the item would
        // stay silent for the rest of the run.
        dialog.editing.push_back(index);
        // A snapshot of the item, its Data the text as it now stands.
        const std::u16string now = item.text;
        far3::FarDialogItem snapshot = item.source;
        snapshot.Data = reinterpret_cast<const FarChar *>(now.c_str());
        notify3(dialog, far3::DN_EDITCHANGE, index, &snapshot);
        dialog.editing.pop_back();
        --dialog.notifyDepth;
    }
    // Read after the notification, so it is the length of what the handler left, not of what was
    // passed in.
    return static_cast<std::intptr_t>(item.text.size());
}

// Plays the steps against an open dialog. A step that cannot be carried out ends the run with -1,
// while a failed Check is only recorded and the next step follows. Each step may close the dialog,
// directly or through the procedure, so open is tested again before the next one.
void FarHost::runFar3Dialog(Far3Dialog &dialog, const std::vector<DialogStep> &steps)
{
    const int n = static_cast<int>(dialog.items.size());
    // Ends the dialog without asking the procedure, as no DN_CLOSE is sent from here.
    auto stop = [&](const std::string &what, int line) {
        fail(what, line);
        dialog.open = false;
        dialog.result = -1;
    };
    // Closing asks the procedure first; FALSE keeps the dialog open.
    auto close = [&](int item) {
        if (notify3(dialog, far3::DN_CLOSE, item, nullptr) == FALSE) return;
        dialog.open = false;
        dialog.result = item;
    };
    for (const DialogStep &step : steps) {
        // The result of the earlier close is kept. One failure stands for all the steps left over.
        if (!dialog.open) {
            fail("unused answer: the dialog had already closed", step.sourceLine);
            return;
        }
        if (step.needsItem() && (step.item < 0 || step.item >= n))
            return stop("the dialog has no item " + std::to_string(step.item) + " (" +
                            std::to_string(n) + " items)",
                        step.sourceLine);
        switch (step.kind) {
        case DialogStep::Type:
        case DialogStep::Edit: {
            const far3::FarDialogItem &item = dialog.items[step.item].source;
            if (!isEdit(item) || isDisabled(item))
                return stop("item " + std::to_string(step.item) + " cannot be typed into",
                            step.sourceLine);
            // Typing moves the focus, which matters to a later Accept without an item and to
            // DM_GETFOCUS.
            dialog.focus = step.item;
            auto text = utf8ToUtf16(step.text);
            if (!text) return stop("the typed text is not UTF-8", step.sourceLine);
            if (step.kind == DialogStep::Edit) {
                const auto replacement = utf8ToUtf16(step.replacement);
                if (!replacement) return stop("the typed text is not UTF-8", step.sourceLine);
                // Edit replaces the first match only: "a-b-a" with "a" changed to "x" becomes
                // "x-b-a". The result then goes through the same checks as typed text.
                std::u16string now = dialog.items[step.item].text;
                const std::size_t at = now.find(*text);
                if (at == std::u16string::npos)
                    return stop(
                        "item " + std::to_string(step.item) + " holds no " + quoteText(step.text),
                        step.sourceLine);
                text = now.replace(at, text->size(), *replacement);
            }
            const Far3Dialog::Item &typed = dialog.items[step.item];
            // Stricter than setFar3Text: a text the mask refuses could not have been typed, so the
            // scenario stops here instead of storing it.
            if (item.Type == far3::DI_FIXEDIT && (item.Flags & far3::DIF_MASKEDIT) &&
                !typed.mask.empty() && !maskAllows(typed.mask, *text))
                return stop("item " + std::to_string(step.item) + " has the mask " +
                                quoteText(utf8(typed.mask)) + ": no typing leaves " +
                                quoteText(utf8(*text)) + " in it",
                            step.sourceLine);
            setFar3Text(dialog, step.item, std::move(*text));
            break;
        }
        case DialogStep::Click: {
            far3::FarDialogItem &item = dialog.items[step.item].source;
            if (item.Type == far3::DI_CHECKBOX && !isDisabled(item)) {
                // A check box turns over and tells the procedure its new state.
                dialog.focus = step.item;
                // Changes the stored item through the reference, before the procedure is told, so
                // a DM_GETCHECK from the handler sees the new state. Selected 0 becomes 1, and any
                // other value becomes 0.
                item.Selected = !item.Selected;
                traceLine("  click " + std::to_string(step.item));
                notify3(dialog, far3::DN_BTNCLICK, step.item,
                        reinterpret_cast<void *>(item.Selected));
                break;
            }
            if (item.Type != far3::DI_BUTTON || isDisabled(item))
                return stop("item " + std::to_string(step.item) + " cannot be clicked",
                            step.sourceLine);
            dialog.focus = step.item;
            traceLine("  click " + std::to_string(step.item));
            // FALSE means that the procedure left the click to the dialog, whose default is to
            // close, unless DIF_BTNNOCLOSE is set. The close still has to pass DN_CLOSE.
            if (notify3(dialog, far3::DN_BTNCLICK, step.item, nullptr) == FALSE &&
                !(item.Flags & far3::DIF_BTNNOCLOSE))
                close(step.item);
            break;
        }
        case DialogStep::Check: {
            const std::string seen = utf8(dialog.items[step.item].text);
            if (seen != step.text)
                fail("expected item " + std::to_string(step.item) + " " + quoteText(step.text) +
                         ", seen " + quoteText(seen),
                     step.sourceLine);
            break;
        }
        // Without an item of its own, Accept closes with the focused one, as left by the last
        // typing, click or DM_SETFOCUS.
        case DialogStep::Accept: close(step.item >= 0 ? step.item : dialog.focus); break;
        case DialogStep::Cancel: close(-1); break;
        }
    }
    // Also reached when the procedure refused the last close. A real dialog would go on waiting
    // for the user, so this counts as a failure.
    if (dialog.open)
        stop("the dialog was still open after its last step",
             steps.empty() ? 0 : steps.back().sourceLine);
}

std::intptr_t WINAPI FarHost::sendDlgMessage3Service(HANDLE handle, std::intptr_t msg,
                                                     std::intptr_t param1, void *param2)
{
    FarHost &host = current();
    Far3Dialog *dialog = host.far3Dialog("SendDlgMessage", handle);
    if (!dialog) return 0;
    // The messages up to DM_REDRAW concern the whole dialog, so they are answered before param1 is
    // checked as an item number.
    if (msg == far3::DM_GETDIALOGINFO) {
        auto *info = static_cast<far3::DialogInfo *>(param2);
        // The caller must set StructSize beforehand; a smaller one is refused with nothing
        // written.
        if (!info || info->StructSize < sizeof *info) return FALSE;
        info->Id = dialog->id;
        info->Owner = host.pluginGuid_;
        return TRUE;
    }
    if (msg == far3::DM_GETFOCUS) return dialog->focus;
    if (msg == far3::DM_REDRAW) return TRUE;
    if (param1 < 0 || param1 >= static_cast<std::intptr_t>(dialog->items.size())) {
        host.fail("SendDlgMessage " + std::to_string(msg) + " to item " + std::to_string(param1) +
                  ", which the dialog does not have");
        return 0;
    }
    const int index = static_cast<int>(param1);
    Far3Dialog::Item &item = dialog->items[static_cast<std::size_t>(index)];
    switch (msg) {
    case far3::DM_SETTEXTPTR:
        // Copied first: the text may be this item's own, handed out with DN_EDITCHANGE.
        host.setFar3Text(*dialog, index, textOf(static_cast<const FarChar *>(param2)));
        return TRUE;
    case far3::DM_SETTEXT: {
        const auto *data = static_cast<const far3::FarDialogItemData *>(param2);
        if (!data) return 0;
        std::u16string text =
            data->PtrLength ? textOf(data->PtrData, data->PtrLength) : textOf(data->PtrData);
        return host.setFar3Text(*dialog, index, std::move(text));
    }
    case far3::DM_GETTEXT: {
        auto *data = static_cast<far3::FarDialogItemData *>(param2);
        // Lets a caller ask for the length first. For a text of 5 characters it gets 5, then
        // passes PtrLength 5 with room for 6.
        if (!data || !data->PtrData) return static_cast<std::intptr_t>(item.text.size());
        const std::size_t n = std::min(item.text.size(), data->PtrLength);
        for (std::size_t i = 0; i < n; ++i) data->PtrData[i] = static_cast<FarChar>(item.text[i]);
        // The terminator comes on top of PtrLength, so the buffer must hold PtrLength + 1
        // characters.
        data->PtrData[n] = 0;
        return static_cast<std::intptr_t>(n);
    }
    case far3::DM_GETCONSTTEXTPTR:
        // FAR's pointer, valid until the item changes or the dialog is freed.
        if (!item.constTextValid) {
            // Repeated calls without a change in between return the same pointer, because the
            // buffer is rebuilt only after setFar3Text marked it stale.
            item.constText.assign(item.text.begin(), item.text.end());
            item.constText.push_back(0);
            item.constTextValid = true;
        }
        return reinterpret_cast<std::intptr_t>(item.constText.data());
    case far3::DM_GETCHECK: return item.source.Selected;
    case far3::DM_ENABLE: {
        // The answer is the state before the change. A param2 other than 0 or 1 changes nothing,
        // so it serves as a plain query.
        const bool was = !isDisabled(item.source);
        const auto wanted = reinterpret_cast<std::intptr_t>(param2);
        if (wanted == 0) item.source.Flags |= far3::DIF_DISABLE;
        if (wanted == 1) item.source.Flags &= ~far3::DIF_DISABLE;
        return was;
    }
    case far3::DM_SETFOCUS: dialog->focus = index; return TRUE;
    case far3::DM_CLOSE:
        // Closes at once with this item as the result, without DN_CLOSE. Outside the steps, as in
        // DN_INITDIALOG, it leaves the dialog as it is but still answers TRUE.
        if (dialog->open) {
            dialog->open = false;
            dialog->result = index;
        }
        return TRUE;
    default: host.fail("SendDlgMessage " + std::to_string(msg) + " is not emulated"); return 0;
    }
}

std::intptr_t WINAPI FarHost::defDlgProc3Service(HANDLE, std::intptr_t msg, std::intptr_t, void *)
{
    // Buttons close the dialog by default; a typed change and a close are accepted.
    if (msg == far3::DN_BTNCLICK) return FALSE;
    if (msg == far3::DN_EDITCHANGE || msg == far3::DN_CLOSE) return TRUE;
    return 0;
}
