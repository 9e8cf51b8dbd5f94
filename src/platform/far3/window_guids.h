// The fixed GUIDs of the FAR 3 build, in one table: the plugin's, its entry in
// the plugin menu, and one for each of its windows, which FAR keeps as the
// window's identity (macros and DM_GETDIALOGINFO see it). They never change once
// released; docs/far3.md lists the same table and a unit test holds the two together.
#pragma once

#include "../platform.h"
#include "../../ui/window.h"

namespace far3host {

struct WindowGuid {
    const char *name;  // as docs/far3.md names it
    const char *kind;  // how FAR is given it
    GUID guid;
    ui::Window window;  // None for the plugin's own two
};

inline constexpr WindowGuid kWindowGuids[] = {
    {"Plugin",
     "GlobalInfo.Guid",
     {0x1ee002fb, 0xff10, 0x40b3, {0xb7, 0x3a, 0xe9, 0x44, 0xdd, 0xc1, 0xc3, 0x10}},
     ui::Window::None},
    {"PluginMenuItem",
     "PluginMenu item",
     {0xee0c4ecd, 0x4fc2, 0x440b, {0xb5, 0xe5, 0xb8, 0x26, 0xdd, 0x94, 0x6a, 0x5e}},
     ui::Window::None},
    {"MainMenu",
     "menu",
     {0x095201aa, 0xdd82, 0x41b9, {0x91, 0x9a, 0xf5, 0x48, 0x90, 0xb1, 0x8c, 0x08}},
     ui::Window::MainMenu},
    {"AttachMenu",
     "menu",
     {0x6b226714, 0x9919, 0x48ea, {0xbd, 0xe8, 0x75, 0x81, 0x14, 0xea, 0x3b, 0x4b}},
     ui::Window::AttachMenu},
    {"SeekMenu",
     "menu",
     {0xa1b38fb3, 0x2072, 0x4649, {0x95, 0x36, 0xb1, 0xde, 0x82, 0xd1, 0xf6, 0x62}},
     ui::Window::SeekMenu},
    {"SeekTimeBox",
     "input box",
     {0x39c31e8b, 0x0dda, 0x45ab, {0x90, 0x05, 0x7a, 0x63, 0xcc, 0xc6, 0xbb, 0x1b}},
     ui::Window::SeekTimeBox},
    {"PhraseMenu",
     "menu",
     {0x899081bf, 0x71a8, 0x4004, {0x94, 0x0a, 0x07, 0x46, 0x73, 0x66, 0x5b, 0x66}},
     ui::Window::PhraseMenu},
    {"PhraseEditorDialog",
     "dialog",
     {0x960914fa, 0xa86c, 0x4cb7, {0x8e, 0xd6, 0xce, 0xfe, 0xca, 0xf3, 0x81, 0x84}},
     ui::Window::PhraseEditorDialog},
    {"StyleMenu",
     "menu",
     {0x5ab38ad7, 0x6fc9, 0x42c7, {0xb0, 0x2b, 0x05, 0x05, 0x0b, 0xf6, 0xcd, 0xc0}},
     ui::Window::StyleMenu},
    {"TimingMenu",
     "menu",
     {0x8fb06f27, 0x3d3e, 0x466c, {0x9a, 0x7d, 0xe4, 0x7d, 0x71, 0xa1, 0x57, 0x06}},
     ui::Window::TimingMenu},
    {"ShiftScopeMenu",
     "menu",
     {0x1de058b4, 0xdf5e, 0x4256, {0x93, 0xb0, 0x93, 0x74, 0x5b, 0x17, 0x18, 0x25}},
     ui::Window::ShiftScopeMenu},
    {"ShiftDialog",
     "dialog",
     {0x96c525f6, 0xca13, 0x4ff8, {0xa7, 0xe8, 0x6a, 0x65, 0x79, 0x67, 0x06, 0x74}},
     ui::Window::ShiftDialog},
    {"DurationDialog",
     "dialog",
     {0x6aa55a6b, 0xaf49, 0x40d9, {0xad, 0x2c, 0x22, 0x8e, 0x6b, 0x15, 0x60, 0x5c}},
     ui::Window::DurationDialog},
    {"ErrorMessage",
     "message",
     {0x159c23c5, 0xd173, 0x4400, {0x84, 0xdb, 0x2e, 0xf4, 0x73, 0x3f, 0xce, 0xcf}},
     ui::Window::ErrorMessage},
    {"SyncScopeMenu",
     "menu",
     {0x78db6fa2, 0x93d8, 0x45aa, {0xa5, 0xd7, 0x41, 0xd6, 0x39, 0x6c, 0x4a, 0xe5}},
     ui::Window::SyncScopeMenu},
    {"SyncStartBox",
     "input box",
     {0xcc3087aa, 0x73c3, 0x4d78, {0x82, 0x40, 0x0c, 0x54, 0xf6, 0xfe, 0xc1, 0xc7}},
     ui::Window::SyncStartBox},
    {"SnapGapBox",
     "input box",
     {0xc63eba75, 0xda87, 0x4cb7, {0xb8, 0xbf, 0x43, 0x21, 0x1f, 0xe5, 0x49, 0xa5}},
     ui::Window::SnapGapBox},
    {"SpeedLimitBox",
     "input box",
     {0xb177280b, 0x5893, 0x4635, {0xa4, 0x2d, 0x9e, 0x84, 0xc4, 0x02, 0xb7, 0xfc}},
     ui::Window::SpeedLimitBox},
};

// GlobalInfo.Guid, the first argument of every service FAR 3 offers a plugin.
inline constexpr const GUID &kPluginGuid = kWindowGuids[0].guid;
// The plugin's one entry in the editor's plugin menu (F11), which OpenW receives.
inline constexpr const GUID &kPluginMenuItemGuid = kWindowGuids[1].guid;

// The window's GUID; null for Window::None.
inline const GUID *guidOf(ui::Window window)
{
    if (window == ui::Window::None) return nullptr;
    for (const WindowGuid &row : kWindowGuids)
        if (row.window == window) return &row.guid;
    return nullptr;
}

}  // namespace far3host
