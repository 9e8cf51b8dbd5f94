// The dialogs of the UI facade on FAR 1.7x: the plugin's items as
// FarDialogItem records with their text in the 512-byte field (an edit text
// too long for it in a buffer of its own), Dialog for a dialog without events
// and DialogEx with the one procedure otherwise.
#include "dialog_procedure.h"
#include "field_text.h"
#include "host_info.h"

#include "../../ui/running_events.h"
#include "../../ui/ui.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

int typeOf(ui::DialogItem::Type type)
{
    switch (type) {
    case ui::DialogItem::Type::Text: return DI_TEXT;
    case ui::DialogItem::Type::Edit: return DI_EDIT;
    case ui::DialogItem::Type::FixedEdit: return DI_FIXEDIT;
    case ui::DialogItem::Type::Button: return DI_BUTTON;
    case ui::DialogItem::Type::CheckBox: return DI_CHECKBOX;
    }
    return DI_TEXT;
}

constexpr std::size_t kFieldText =
    sizeof FarDialogItem::Data - 1;  // what an item's own field holds

// The record of item. An edit text longer than the field goes into a buffer
// of its own added to buffers (DIF_VAREDIT), with room to type as much again
// as a field holds; the record points into it, so buffers must live while the
// dialog is up (moving a buffer keeps its storage).
FarDialogItem record(const ui::DialogItem &item, std::vector<std::vector<char>> &buffers)
{
    FarDialogItem out{};
    out.Type = typeOf(item.type);
    out.X1 = item.x1;
    out.Y1 = item.y1;
    out.X2 = item.x2;
    out.Focus = item.focus;
    out.DefaultButton = item.defaultButton;
    if (item.type == ui::DialogItem::Type::CheckBox) out.Selected = item.checked;
    if (item.mask) {
        out.Mask = item.mask;
        out.Flags |= DIF_MASKEDIT;
    }
    if (item.editorRow) out.Flags |= DIF_EDITOR;
    if (item.staysOpen) out.Flags |= DIF_BTNNOCLOSE;
    if (item.disabled) out.Flags |= DIF_DISABLE;
    const bool editable = item.type == ui::DialogItem::Type::Edit;
    if (!editable || item.text.size() <= kFieldText) {
        setFieldText(out.Data, item.text);  // a longer label shows its first 511 bytes
        return out;
    }
    std::vector<char> &buffer = buffers.emplace_back(item.text.size() + sizeof out.Data, 0);
    std::memcpy(buffer.data(), item.text.data(), item.text.size());
    out.Flags |= DIF_VAREDIT;
    out.Ptr.PtrLength = static_cast<int>(buffer.size());
    out.Ptr.PtrData = buffer.data();
    return out;
}

// The item's text as the dialog left it, bounded by its field or its buffer.
std::string_view textOf(const FarDialogItem &item)
{
    if (!(item.Flags & DIF_VAREDIT)) return fieldText(item.Data);
    const std::size_t length =
        strnlen(item.Ptr.PtrData, static_cast<std::size_t>(item.Ptr.PtrLength));
    return {item.Ptr.PtrData, length};
}

class FarDialog : public ui::Dialog {
public:
    explicit FarDialog(HANDLE handle) : handle_(handle) {}

    void setText(int item, HostText text) override
    {
        const std::string terminated(text);
        hostInfo.SendDlgMessage(
            handle_, DM_SETTEXTPTR, ui::RunningEvents::hostItem(item),
            static_cast<long>(reinterpret_cast<std::intptr_t>(terminated.c_str())));
    }

private:
    HANDLE handle_;
};

}  // namespace

namespace far1 {

long WINAPI dialogProcedure(HANDLE dialog, int message, int param1, long param2)
{
    ui::DialogEvents *events = ui::RunningEvents::current();
    const int item = ui::RunningEvents::callerItem(param1);
    if (events && item >= 0) {
        FarDialog open(dialog);
        if (message == DN_BTNCLICK) events->clicked(open, item);
        if (message == DN_EDITCHANGE) {
            const auto &record = *reinterpret_cast<const FarDialogItem *>(param2);
            events->edited(open, item, textOf(record));
        }
    }
    return hostInfo.DefDlgProc(dialog, message, param1, param2);
}

}  // namespace far1

namespace ui {

int runDialog(const DialogSetup &setup, std::span<DialogItem> items)
{
    // The records of a dialog of a few items stay on the stack, as the host's own
    // samples keep them; a longer one (the phrase editor's rows) gets a vector.
    constexpr std::size_t kFewItems = 8;
    const bool framed = setup.title != nullptr;
    const std::size_t first = framed && setup.frameFirst ? 1 : 0;  // the record of item 0
    const std::size_t count = items.size() + (framed ? 1 : 0);
    FarDialogItem few[kFewItems + 1];  // and the frame
    std::vector<FarDialogItem> many;
    if (count > std::size(few)) many.resize(count);
    FarDialogItem *records = many.empty() ? few : many.data();
    std::vector<std::vector<char>> buffers;
    for (std::size_t i = 0; i < items.size(); ++i) records[first + i] = record(items[i], buffers);
    // Unless asked first, the frame goes after the items, so that their numbers
    // are the caller's; a box draws only its edge, so it hides none of them.
    if (framed) {
        FarDialogItem &frame = records[first == 1 ? 0 : items.size()];
        frame = FarDialogItem{};
        frame.Type = DI_DOUBLEBOX;
        frame.X1 = 3;
        frame.Y1 = 1;
        frame.X2 = setup.width - 4;
        frame.Y2 = setup.height - 2;
        setFieldText(frame.Data, setup.title);
    }

    int result = -1;
    if (setup.events) {
        const ui::RunningEvents running(setup.events, static_cast<int>(first));
        result = hostInfo.DialogEx(hostInfo.ModuleNumber, -1, -1, setup.width, setup.height,
                                   setup.helpTopic, records, static_cast<int>(count), 0, 0,
                                   far1::dialogProcedure, 0);
    } else {
        result = hostInfo.Dialog(hostInfo.ModuleNumber, -1, -1, setup.width, setup.height,
                                 setup.helpTopic, records, static_cast<int>(count));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].text = textOf(records[first + i]);
        if (items[i].type == DialogItem::Type::CheckBox)
            items[i].checked = records[first + i].Selected != 0;
    }
    return result >= static_cast<int>(first) ? result - static_cast<int>(first) : -1;
}

}  // namespace ui
