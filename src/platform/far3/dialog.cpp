// The dialogs of the UI facade on FAR 3: DialogInit, DialogRun, the results read
// with DM_GETCONSTTEXTPTR before DialogFree (FAR never writes into the items it
// was given), and one procedure that hands the events to their owner.
#include "far3_host.h"

#include "../../ui/running_events.h"
#include "../../ui/ui.h"

#include <vector>

namespace {

// The switch has no default, so a compiler can warn when a new item type is not handled here.
int typeOf(ui::DialogItem::Type type)
{
    switch (type) {
    case ui::DialogItem::Type::Text: return far3::DI_TEXT;
    case ui::DialogItem::Type::Edit: return far3::DI_EDIT;
    case ui::DialogItem::Type::FixedEdit: return far3::DI_FIXEDIT;
    case ui::DialogItem::Type::Button: return far3::DI_BUTTON;
    case ui::DialogItem::Type::CheckBox: return far3::DI_CHECKBOX;
    }
    // Reached just by a value outside the enumeration, which is then shown as plain text.
    return far3::DI_TEXT;
}

// The result borrows its strings: Data points into item.text and Mask into the given mask. Both
// must stay alive and unmoved until DialogInit has read the record.
far3::FarDialogItem record(const ui::DialogItem &item, const far3host::Topic &mask)
{
    far3::FarDialogItem out{};
    out.Type = typeOf(item.type);
    out.X1 = item.x1;
    out.Y1 = item.y1;
    out.X2 = item.x2;
    // Every item is one row high, so the bottom row repeats y1.
    out.Y2 = item.y1;
    out.Data = item.text.c_str();  // the whole text: FAR 3 has no field to cut it to
    // Selected shares its slot with the list and buffer pointers, so other types leave it zero.
    if (item.type == ui::DialogItem::Type::CheckBox) out.Selected = item.checked;
    if (item.focus) out.Flags |= far3::DIF_FOCUS;
    if (item.defaultButton) out.Flags |= far3::DIF_DEFAULTBUTTON;
    if (item.mask) {
        out.Mask = mask.text();
        out.Flags |= far3::DIF_MASKEDIT;
    }
    if (item.editorRow) out.Flags |= far3::DIF_EDITOR;
    if (item.staysOpen) out.Flags |= far3::DIF_BTNNOCLOSE;
    if (item.disabled) out.Flags |= far3::DIF_DISABLE;
    return out;
}

// Counts up to the terminator, and gives 0 for a null pointer.
std::size_t terminatedLength(const HostChar *text)
{
    std::size_t n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}

class FarDialog : public ui::Dialog {
public:
    explicit FarDialog(HANDLE handle) : handle_(handle) {}

    void setText(int item, HostText text) override
    {
        const HostString terminated(text);
        far3host::info.SendDlgMessage(handle_, far3::DM_SETTEXTPTR,
                                      ui::RunningEvents::hostItem(item),
                                      const_cast<HostChar *>(terminated.c_str()));
    }

private:
    HANDLE handle_;
};

// Frees the dialog on every way out, after its results were read.
class DialogHandle {
public:
    explicit DialogHandle(HANDLE handle) : handle_(handle) {}
    ~DialogHandle()
    {
        if (valid()) far3host::info.DialogFree(handle_);
    }
    DialogHandle(const DialogHandle &) = delete;
    DialogHandle &operator=(const DialogHandle &) = delete;
    // DialogInit reports failure as INVALID_HANDLE_VALUE; null is refused too, so the destructor
    // frees neither.
    bool valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::intptr_t WINAPI dialogProcedure(HANDLE dialog, std::intptr_t message, std::intptr_t param1,
                                     void *param2)
{
    ui::DialogEvents *events = ui::RunningEvents::current();
    const int item = ui::RunningEvents::callerItem(static_cast<int>(param1));
    if (events && item >= 0) {
        FarDialog open(dialog);
        if (message == far3::DN_BTNCLICK) events->clicked(open, item);
        if (message == far3::DN_EDITCHANGE) {
            // A snapshot of the item, Data its text as it now stands.
            const auto &record = *static_cast<const far3::FarDialogItem *>(param2);
            events->edited(open, item, HostText(record.Data, terminatedLength(record.Data)));
        }
    }
    return far3host::info.DefDlgProc(dialog, message, param1, param2);
}

}  // namespace

namespace ui {

int runDialog(const DialogSetup &setup, std::span<DialogItem> items)
{
    const bool framed = setup.title != nullptr;
    const std::size_t first = framed && setup.frameFirst ? 1 : 0;  // the record of item 0
    std::vector<far3host::Topic> masks;
    masks.reserve(items.size());
    std::vector<far3::FarDialogItem> records;
    records.reserve(items.size() + 1);
    // Unless asked first, the frame goes after the items, so that their numbers
    // are the caller's; a box draws only its edge, so it hides none of them.
    auto addFrame = [&] {
        far3::FarDialogItem frame{};
        frame.Type = far3::DI_DOUBLEBOX;
        frame.X1 = 3;
        frame.Y1 = 1;
        frame.X2 = setup.width - 4;
        frame.Y2 = setup.height - 2;
        frame.Data = setup.title;
        records.push_back(frame);
    };
    if (first == 1) addFrame();
    for (const DialogItem &item : items) {
        masks.emplace_back(item.mask);
        records.push_back(record(item, masks.back()));
    }
    if (framed && first == 0) addFrame();
    const far3host::Topic topic(setup.helpTopic);
    const GUID *id = far3host::guidOf(setup.window);
    static const GUID none{};
    const DialogHandle dialog(far3host::info.DialogInit(
        &far3host::kPluginGuid, id ? id : &none, -1, -1, setup.width, setup.height, topic.text(),
        records.data(), records.size(), 0, 0, setup.events ? dialogProcedure : nullptr, nullptr));
    if (!dialog.valid()) return -1;
    int result = -1;
    {
        const ui::RunningEvents running(setup.events, static_cast<int>(first));
        result = static_cast<int>(far3host::info.DialogRun(dialog.get()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto record = static_cast<std::intptr_t>(first + i);
        const auto *text = reinterpret_cast<const HostChar *>(
            far3host::info.SendDlgMessage(dialog.get(), far3::DM_GETCONSTTEXTPTR, record, nullptr));
        items[i].text.assign(text, terminatedLength(text));
        if (items[i].type == DialogItem::Type::CheckBox)
            items[i].checked = far3host::info.SendDlgMessage(dialog.get(), far3::DM_GETCHECK,
                                                             record, nullptr) != 0;
    }
    return result >= static_cast<int>(first) ? result - static_cast<int>(first) : -1;
}

}  // namespace ui
