// The UI facade on FAR 1.7x: Menu, Message, InputBox and GetMsg with the
// plugin's number. An input box has no plugin number, so its help topic
// names the module.
#include "field_text.h"
#include "host_info.h"

#include "../../ui/ui.h"

#include <cstring>
#include <vector>

namespace {

// The host shows Checked 7 as a bullet; Selected puts the menu cursor on it.
constexpr int kBulletMark = 7;

FarMenuItem plainItem(const ui::MenuItem &item)
{
    FarMenuItem out{};
    setFieldText(out.Text, item.text);
    out.Separator = item.separator;
    if (item.current) {
        out.Selected = 1;
        out.Checked = kBulletMark;
    }
    return out;
}

FarMenuItemEx extendedItem(const ui::MenuItem &item)
{
    FarMenuItemEx out{};
    if (item.separator) {
        out.Flags = MIF_SEPARATOR;
        return out;
    }
    if (item.disabled) out.Flags |= MIF_DISABLE;
    if (item.checked) out.Flags |= MIF_CHECKED;
    if (item.current) out.Flags |= MIF_SELECTED | MIF_CHECKED | kBulletMark;
    setFieldText(out.Text.Text, item.text);
    return out;
}

std::string moduleHelpTopic(const char *topic)
{
    if (!topic) return {};
    const std::size_t length = strnlen(hostInfo.ModuleName, sizeof hostInfo.ModuleName);
    std::string text = "<";
    text.append(hostInfo.ModuleName, length).append(">").append(topic);
    return text;
}

}  // namespace

const char *msg(MessageId id) { return hostInfo.GetMsg(hostInfo.ModuleNumber, id); }

namespace ui {

int showMenu(const MenuSetup &setup, std::span<const MenuItem> items)
{
    const int count = static_cast<int>(items.size());
    if (setup.showsStates) {
        std::vector<FarMenuItemEx> records;
        records.reserve(items.size());
        for (const MenuItem &item : items) records.push_back(extendedItem(item));
        // Under FMENU_USEEXT the host takes the extended records through the plain pointer type.
        return hostInfo.Menu(hostInfo.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE | FMENU_USEEXT,
                             setup.title, setup.bottom, setup.helpTopic, nullptr, nullptr,
                             reinterpret_cast<const FarMenuItem *>(records.data()), count);
    }
    std::vector<FarMenuItem> records;
    records.reserve(items.size());
    for (const MenuItem &item : items) records.push_back(plainItem(item));
    return hostInfo.Menu(hostInfo.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE, setup.title, setup.bottom,
                         setup.helpTopic, nullptr, nullptr, records.data(), count);
}

void showMessage(MessageKind kind, const HostChar *title, std::span<const HostText> lines,
                 const char *helpTopic, Window)
{
    // The host wants terminated items, the title first; the lines may be views into other text.
    std::vector<std::string> texts{title};
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::vector<const char *> items;
    items.reserve(texts.size());
    for (const std::string &text : texts) items.push_back(text.c_str());
    const DWORD flags = FMSG_MB_OK | (kind == MessageKind::Warning ? DWORD{FMSG_WARNING} : 0);
    hostInfo.Message(hostInfo.ModuleNumber, flags, helpTopic, items.data(),
                     static_cast<int>(items.size()), 0);
}

void showProgress(const HostChar *title, std::span<const HostText> lines, Window)
{
    std::vector<std::string> texts{title};
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::vector<const char *> items;
    items.reserve(texts.size());
    for (const std::string &text : texts) items.push_back(text.c_str());
    // No buttons and no button set: FAR draws the box and returns.
    hostInfo.Message(hostInfo.ModuleNumber, 0, nullptr, items.data(),
                     static_cast<int>(items.size()), 0);
}

std::optional<std::string> inputBox(const InputBoxSetup &setup)
{
    // The prefill and the entry share one buffer, with room for the terminator.
    std::vector<char> buffer(static_cast<std::size_t>(setup.maxLength) + 1, 0);
    const std::size_t n =
        setup.prefill.size() < buffer.size() - 1 ? setup.prefill.size() : buffer.size() - 1;
    if (n != 0) std::memcpy(buffer.data(), setup.prefill.data(), n);
    const std::string helpTopic = moduleHelpTopic(setup.helpTopic);
    const int size = static_cast<int>(buffer.size());
    if (hostInfo.InputBox(setup.title, setup.prompt, setup.history, buffer.data(), buffer.data(),
                          size, setup.helpTopic ? helpTopic.c_str() : nullptr, 0) == 0)
        return std::nullopt;
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

}  // namespace ui
