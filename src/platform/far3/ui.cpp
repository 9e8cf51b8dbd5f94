// The UI facade on FAR 3: Menu, Message, InputBox and GetMsg with the plugin's
// GUID, and each window's own GUID (window_guids.h), which FAR keeps as the
// window's identity; help topics stay bare, since FAR 3 resolves them by the GUID.
#include "far3_host.h"

#include "../../ui/ui.h"

#include <algorithm>
#include <vector>

namespace {

// FAR 1.7x shows the current item's mark 7 as a bullet in its OEM font; in
// Unicode the bullet is U+2022 (7 would be a control character).
constexpr far3::MENUITEMFLAGS kBulletMark = 0x2022;

// text: the item's text, terminated, kept by the caller.
far3::FarMenuItem menuItem(const ui::MenuItem &item, const HostString &text)
{
    far3::FarMenuItem out{};
    out.Text = text.c_str();
    if (item.separator) {
        out.Flags = far3::MIF_SEPARATOR;
        return out;
    }
    if (item.disabled) out.Flags |= far3::MIF_DISABLE;
    if (item.checked) out.Flags |= far3::MIF_CHECKED;
    if (item.current) out.Flags |= far3::MIF_SELECTED | far3::MIF_CHECKED | kBulletMark;
    return out;
}

}  // namespace

const HostChar *msg(MessageId id) { return far3host::msg(id); }

namespace ui {

int showMenu(const MenuSetup &setup, std::span<const MenuItem> items)
{
    // FAR reads terminated texts; the items name theirs as views.
    std::vector<HostString> texts;
    texts.reserve(items.size());
    for (const MenuItem &item : items) texts.emplace_back(item.text);
    std::vector<far3::FarMenuItem> records;
    records.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) records.push_back(menuItem(items[i], texts[i]));
    const far3host::Topic topic(setup.helpTopic);
    return static_cast<int>(far3host::info.Menu(
        &far3host::kPluginGuid, far3host::guidOf(setup.window), -1, -1, 0, far3::FMENU_WRAPMODE,
        setup.title, setup.bottom, topic.text(), nullptr, nullptr, records.data(), records.size()));
}

void showMessage(MessageKind kind, const HostChar *title, std::span<const HostText> lines,
                 const char *helpTopic, Window window)
{
    // FAR wants terminated items, the title first; the lines may be views into other text.
    std::vector<HostString> texts{title};
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::vector<const HostChar *> items;
    items.reserve(texts.size());
    for (const HostString &text : texts) items.push_back(text.c_str());
    const far3::FARMESSAGEFLAGS flags =
        far3::FMSG_MB_OK | (kind == MessageKind::Warning ? far3::FMSG_WARNING : 0);
    const far3host::Topic topic(helpTopic);
    far3host::info.Message(&far3host::kPluginGuid, far3host::guidOf(window), flags, topic.text(),
                           items.data(), items.size(), 0);
}

void showProgress(const HostChar *title, std::span<const HostText> lines, Window window)
{
    std::vector<HostString> texts{title};
    texts.insert(texts.end(), lines.begin(), lines.end());
    std::vector<const HostChar *> items;
    items.reserve(texts.size());
    for (const HostString &text : texts) items.push_back(text.c_str());
    // No buttons and no button set: FAR draws the box and returns.
    far3host::info.Message(&far3host::kPluginGuid, far3host::guidOf(window), 0, nullptr,
                           items.data(), items.size(), 0);
}

std::optional<HostString> inputBox(const InputBoxSetup &setup)
{
    // The prefill and the entry share one buffer; DestSize counts the terminator.
    std::vector<HostChar> buffer(static_cast<std::size_t>(setup.maxLength) + 1, 0);
    const std::size_t n = std::min(setup.prefill.size(), buffer.size() - 1);
    std::copy_n(setup.prefill.data(), n, buffer.data());
    const far3host::Topic topic(setup.helpTopic);
    const far3host::Topic history(setup.history);
    // FAR 3 answers Esc and an empty entry alike: 0, with "" written.
    if (far3host::info.InputBox(&far3host::kPluginGuid, far3host::guidOf(setup.window), setup.title,
                                setup.prompt, history.text(), buffer.data(), buffer.data(),
                                buffer.size(), topic.text(), 0) == 0)
        return std::nullopt;
    std::size_t length = 0;
    while (length < buffer.size() && buffer[length]) ++length;
    return HostString(buffer.data(), length);
}

}  // namespace ui
