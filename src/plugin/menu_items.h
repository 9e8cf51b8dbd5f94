// Growable item lists for the host's Menu service, rebuilt each time a menu is shown.
#pragma once

#include "host.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace detail {
// Copies text into a host item field, cut so that the terminator always fits.
template <std::size_t N>
void copyItemText(char (&field)[N], std::string_view text)
{
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    if (n != 0) std::memcpy(field, text.data(), n);  // an empty view may carry a null pointer
    field[n] = 0;
}
}  // namespace detail

// Marks the item that stands for what is current now: the host shows Checked 7
// as a bullet, and Selected puts the menu cursor on it when the menu opens.
inline void markCurrent(FarMenuItem &item)
{
    constexpr int bulletMark = 7;
    item.Selected = 1;
    item.Checked = bulletMark;
}

// Plain FarMenuItem records.
class MenuItems {
public:
    MenuItems &add(std::string_view text)
    {
        items_.emplace_back();
        detail::copyItemText(items_.back().Text, text);
        return *this;
    }
    MenuItems &addSeparator()
    {
        add({});
        items_.back().Separator = 1;
        return *this;
    }
    FarMenuItem &back() { return items_.back(); }
    FarMenuItem &operator[](std::size_t i) { return items_[i]; }
    const FarMenuItem *data() const { return items_.data(); }
    int count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<FarMenuItem> items_;
};

// FarMenuItemEx records, for menus shown with FMENU_USEEXT.
class MenuItemsEx {
public:
    MenuItemsEx &add(std::string_view text, DWORD flags = 0)
    {
        items_.emplace_back();
        items_.back().Flags = flags;
        detail::copyItemText(items_.back().Text.Text, text);
        return *this;
    }
    MenuItemsEx &addSeparator()
    {
        items_.emplace_back();
        items_.back().Flags = MIF_SEPARATOR;
        return *this;
    }
    FarMenuItemEx &back() { return items_.back(); }
    FarMenuItemEx &operator[](std::size_t i) { return items_[i]; }
    // The host's Menu takes both kinds through one pointer type under FMENU_USEEXT.
    const FarMenuItem *data() const { return reinterpret_cast<const FarMenuItem *>(items_.data()); }
    int count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<FarMenuItemEx> items_;
};

// Shows a centred menu; returns the chosen index or -1.
inline int showMenu(const char *title, const char *helpTopic, const MenuItems &items)
{
    return hostInfo.Menu(hostInfo.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE, title, nullptr,
                         helpTopic, nullptr, nullptr, items.data(), items.count());
}
inline int showMenu(const char *title, const char *helpTopic, const MenuItemsEx &items)
{
    return hostInfo.Menu(hostInfo.ModuleNumber, -1, -1, 0, FMENU_WRAPMODE | FMENU_USEEXT, title,
                         nullptr, helpTopic, nullptr, nullptr, items.data(), items.count());
}
