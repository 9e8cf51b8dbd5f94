// The fixed GUIDs of the FAR 3 build: the plugin's, and one for each of its windows,
// which FAR keeps as the window's identity (macros and DM_GETDIALOGINFO see it).
// They never change once released; docs/far3.md lists them with their windows.
#pragma once

#include "../platform/platform.h"

namespace window_id {

// The plugin itself: GlobalInfo.Guid, the first argument of every UI service.
// {1EE002FB-FF10-40B3-B73A-E944DDC1C310}
inline constexpr GUID Plugin = {
    0x1ee002fb, 0xff10, 0x40b3, {0xb7, 0x3a, 0xe9, 0x44, 0xdd, 0xc1, 0xc3, 0x10}};
// Its one entry in the editor's plugin menu (F11), which OpenW receives.
// {EE0C4ECD-4FC2-440B-B5E5-B826DD946A5E}
inline constexpr GUID PluginMenuItem = {
    0xee0c4ecd, 0x4fc2, 0x440b, {0xb5, 0xe5, 0xb8, 0x26, 0xdd, 0x94, 0x6a, 0x5e}};
// {095201AA-DD82-41B9-919A-F54890B18C08}
inline constexpr GUID MainMenu = {
    0x095201aa, 0xdd82, 0x41b9, {0x91, 0x9a, 0xf5, 0x48, 0x90, 0xb1, 0x8c, 0x08}};
// {6B226714-9919-48EA-BDE8-758114EA3B4B}
inline constexpr GUID AttachMenu = {
    0x6b226714, 0x9919, 0x48ea, {0xbd, 0xe8, 0x75, 0x81, 0x14, 0xea, 0x3b, 0x4b}};
// {A1B38FB3-2072-4649-9536-B1DE82D1F662}
inline constexpr GUID SeekMenu = {
    0xa1b38fb3, 0x2072, 0x4649, {0x95, 0x36, 0xb1, 0xde, 0x82, 0xd1, 0xf6, 0x62}};
// The input box of Seek's typed time.
// {39C31E8B-0DDA-45AB-9005-7A63CCC6BB1B}
inline constexpr GUID SeekTimeBox = {
    0x39c31e8b, 0x0dda, 0x45ab, {0x90, 0x05, 0x7a, 0x63, 0xcc, 0xc6, 0xbb, 0x1b}};
// {899081BF-71A8-4004-940A-074673665B66}
inline constexpr GUID PhraseMenu = {
    0x899081bf, 0x71a8, 0x4004, {0x94, 0x0a, 0x07, 0x46, 0x73, 0x66, 0x5b, 0x66}};
// {960914FA-A86C-4CB7-8ED6-CEFECAF38184}
inline constexpr GUID PhraseEditorDialog = {
    0x960914fa, 0xa86c, 0x4cb7, {0x8e, 0xd6, 0xce, 0xfe, 0xca, 0xf3, 0x81, 0x84}};
// {5AB38AD7-6FC9-42C7-B02B-05050BF6CDC0}
inline constexpr GUID StyleMenu = {
    0x5ab38ad7, 0x6fc9, 0x42c7, {0xb0, 0x2b, 0x05, 0x05, 0x0b, 0xf6, 0xcd, 0xc0}};
// {8FB06F27-3D3E-466C-9A7D-E47D71A15706}
inline constexpr GUID TimingMenu = {
    0x8fb06f27, 0x3d3e, 0x466c, {0x9a, 0x7d, 0xe4, 0x7d, 0x71, 0xa1, 0x57, 0x06}};
// {1DE058B4-DF5E-4256-93B0-93745B171825}
inline constexpr GUID ShiftScopeMenu = {
    0x1de058b4, 0xdf5e, 0x4256, {0x93, 0xb0, 0x93, 0x74, 0x5b, 0x17, 0x18, 0x25}};
// The time dialog as Shift shows it.
// {96C525F6-CA13-4FF8-A7E8-6A6579670674}
inline constexpr GUID ShiftDialog = {
    0x96c525f6, 0xca13, 0x4ff8, {0xa7, 0xe8, 0x6a, 0x65, 0x79, 0x67, 0x06, 0x74}};
// The time dialog as Duration shows it.
// {6AA55A6B-AF49-40D9-AD2C-228E6B15605C}
inline constexpr GUID DurationDialog = {
    0x6aa55a6b, 0xaf49, 0x40d9, {0xad, 0x2c, 0x22, 0x8e, 0x6b, 0x15, 0x60, 0x5c}};
// The message that reports a failed command.
// {159C23C5-D173-4400-84DB-2EF4733FCECF}
inline constexpr GUID ErrorMessage = {
    0x159c23c5, 0xd173, 0x4400, {0x84, 0xdb, 0x2e, 0xf4, 0x73, 0x3f, 0xce, 0xcf}};

// The input box of Sync by two lines: a line's right start.
// {CC3087AA-73C3-4D78-8240-0C54F6FEC1C7}
inline constexpr GUID SyncStartBox = {
    0xcc3087aa, 0x73c3, 0x4d78, {0x82, 0x40, 0x0c, 0x54, 0xf6, 0xfe, 0xc1, 0xc7}};
// The input box of Snap end to next line: the gap.
// {C63EBA75-DA87-4CB7-B8BF-43211FE549A5}
inline constexpr GUID SnapGapBox = {
    0xc63eba75, 0xda87, 0x4cb7, {0xb8, 0xbf, 0x43, 0x21, 0x1f, 0xe5, 0x49, 0xa5}};
// The input box of the reading-speed limit (Reading speed, Next line too fast).
// {B177280B-5893-4635-A42D-9E84C402B7FC}
inline constexpr GUID SpeedLimitBox = {
    0xb177280b, 0x5893, 0x4635, {0xa4, 0x2d, 0x9e, 0x84, 0xc4, 0x02, 0xb7, 0xfc}};
// The scope menu of Sync by two lines.
// {78DB6FA2-93D8-45AA-A5D7-41D6396C4AE5}
inline constexpr GUID SyncScopeMenu = {
    0x78db6fa2, 0x93d8, 0x45aa, {0xa5, 0xd7, 0x41, 0xd6, 0x39, 0x6c, 0x4a, 0xe5}};
// Load keyframes: the list's file name.
// {BCB9FBC1-FD57-46AD-9224-F053DFA5C1DD}
inline constexpr GUID KeyframesBox = {
    0xbcb9fbc1, 0xfd57, 0x46ad, {0x92, 0x24, 0xf0, 0x53, 0xdf, 0xa5, 0xc1, 0xdd}};
// Timing pass's scope.
// {8C8FD3D7-4446-491E-9772-71D9C23D7EDD}
inline constexpr GUID PassScopeMenu = {
    0x8c8fd3d7, 0x4446, 0x491e, {0x97, 0x72, 0x71, 0xd9, 0xc2, 0x3d, 0x7e, 0xdd}};
// The timing pass's dialog.
// {35D04EE3-0529-4768-8F7D-27B0B17F6E7F}
inline constexpr GUID PassDialog = {
    0x35d04ee3, 0x0529, 0x4768, {0x8f, 0x7d, 0x27, 0xb0, 0xb1, 0x7f, 0x6e, 0x7f}};

inline constexpr const GUID *all[] = {
    &Plugin,         &PluginMenuItem, &MainMenu,           &AttachMenu,   &SeekMenu,
    &SeekTimeBox,    &PhraseMenu,     &PhraseEditorDialog, &StyleMenu,    &TimingMenu,
    &ShiftScopeMenu, &ShiftDialog,    &DurationDialog,     &ErrorMessage, &SyncStartBox,
    &SnapGapBox,     &SpeedLimitBox,  &SyncScopeMenu,      &KeyframesBox, &PassScopeMenu,
    &PassDialog,
};

}  // namespace window_id
