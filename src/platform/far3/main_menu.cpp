// The main menu of the FAR 3 build. Every editor is detached there so far, so
// Pause and Seek are disabled and Pause is marked; the other items have no
// command in this build yet and close the menu.
#include "main_menu.h"

#include "far3_host.h"

#include <string>

namespace far3main {

bool showMainMenu()
{
    struct Item {
        int message;  // -1: a separator
        far3::MENUITEMFLAGS flags;
    };
    static constexpr Item layout[] = {
        {MAttach, 0},
        {-1, far3::MIF_SEPARATOR},
        {MPause, far3::MIF_CHECKED | far3::MIF_DISABLE},
        {MSeek, far3::MIF_DISABLE},
        {-1, far3::MIF_SEPARATOR},
        {MPhrase, 0},
        {MStyle, 0},
        {MTiming, 0},
    };
    far3::FarMenuItem items[std::size(layout)] = {};
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        items[i].Flags = layout[i].flags;
        items[i].Text = layout[i].message < 0 ? FAR3_TEXT("")
                                              : far3host::msg(static_cast<MessageId>(layout[i].message));
    }
    far3host::info.Menu(
        &window_id::Plugin, &window_id::MainMenu, -1, -1, 0, far3::FMENU_WRAPMODE,
        far3host::msg(MTitle), nullptr, FAR3_TEXT("Reference"), nullptr, nullptr, items,
        std::size(items));
    return false;  // no command runs here yet
}

void reportException(const std::exception &e)
{
    // The texts are ASCII or the system's messages; each byte is shown as it is.
    const std::string what = e.what();
    std::basic_string<far3::FarChar> text;
    for (const char c : what) text += static_cast<far3::FarChar>(static_cast<unsigned char>(c));
    const far3::FarChar *items[] = {FAR3_TEXT("Error"), text.c_str()};
    far3host::info.Message(&window_id::Plugin, &window_id::ErrorMessage,
                           far3::FMSG_WARNING | far3::FMSG_MB_OK, nullptr, items, 2, 0);
}

}  // namespace far3main
