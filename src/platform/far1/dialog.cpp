// The dialogs of the UI facade on FAR 1.7x: the plugin's items as
// FarDialogItem records with their text in the 512-byte field, Dialog for a
// dialog without events and DialogEx with the one procedure otherwise.
#include "dialog_procedure.h"
#include "field_text.h"
#include "host_info.h"

#include "../../ui/ui.h"

#include <cstdint>
#include <string>

namespace {

int typeOf(ui::DialogItem::Type type)
{
    switch (type) {
    case ui::DialogItem::Type::Text: return DI_TEXT;
    case ui::DialogItem::Type::Edit: return DI_EDIT;
    case ui::DialogItem::Type::FixedEdit: return DI_FIXEDIT;
    case ui::DialogItem::Type::Button: return DI_BUTTON;
    }
    return DI_TEXT;
}

FarDialogItem record(const ui::DialogItem &item)
{
    FarDialogItem out{};
    out.Type = typeOf(item.type);
    out.X1 = item.x1;
    out.Y1 = item.y1;
    out.X2 = item.x2;
    out.Focus = item.focus;
    out.DefaultButton = item.defaultButton;
    if (item.mask) {
        out.Mask = item.mask;
        out.Flags |= DIF_MASKEDIT;
    }
    if (item.editorRow) out.Flags |= DIF_EDITOR;
    if (item.staysOpen) out.Flags |= DIF_BTNNOCLOSE;
    if (item.disabled) out.Flags |= DIF_DISABLE;
    setFieldText(out.Data, item.text);  // a longer text shows its first 511 bytes
    return out;
}

// The running dialog's events; null while none runs.
ui::DialogEvents *runningEvents = nullptr;

class FarDialog : public ui::Dialog {
public:
    explicit FarDialog(HANDLE handle) : handle_(handle) {}

    void setText(int item, HostText text) override
    {
        const std::string terminated(text);
        hostInfo.SendDlgMessage(handle_, DM_SETTEXTPTR, item,
                                static_cast<long>(reinterpret_cast<std::intptr_t>(terminated.c_str())));
    }

private:
    HANDLE handle_;
};

// Puts back the events of the dialog that ran before, on every way out.
class RunningEvents {
public:
    explicit RunningEvents(ui::DialogEvents *events) : previous_(runningEvents) { runningEvents = events; }
    ~RunningEvents() { runningEvents = previous_; }
    RunningEvents(const RunningEvents &) = delete;
    RunningEvents &operator=(const RunningEvents &) = delete;

private:
    ui::DialogEvents *previous_;
};

}  // namespace

namespace far1 {

long WINAPI dialogProcedure(HANDLE dialog, int message, int param1, long param2)
{
    if (runningEvents) {
        FarDialog open(dialog);
        if (message == DN_BTNCLICK) runningEvents->clicked(open, param1);
        if (message == DN_EDITCHANGE) {
            const auto &item = *reinterpret_cast<const FarDialogItem *>(param2);
            runningEvents->edited(open, param1, fieldText(item.Data));
        }
    }
    return hostInfo.DefDlgProc(dialog, message, param1, param2);
}

}  // namespace far1

namespace ui {

int runDialog(const DialogSetup &setup, std::vector<DialogItem> &items)
{
    std::vector<FarDialogItem> records;
    records.reserve(items.size());
    for (const DialogItem &item : items) records.push_back(record(item));
    const int count = static_cast<int>(records.size());

    int result = -1;
    if (setup.events) {
        const RunningEvents running(setup.events);
        result = hostInfo.DialogEx(hostInfo.ModuleNumber, -1, -1, setup.width, setup.height,
                                   setup.helpTopic, records.data(), count, 0, 0,
                                   far1::dialogProcedure, 0);
    } else {
        result = hostInfo.Dialog(hostInfo.ModuleNumber, -1, -1, setup.width, setup.height,
                                 setup.helpTopic, records.data(), count);
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i].text = fieldText(records[i].Data);
    return result;
}

}  // namespace ui
