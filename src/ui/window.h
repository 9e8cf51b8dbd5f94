// The plugin's windows, each named at the call that shows it. A host that
// keeps an identity for every window (FAR 3, as a GUID) gives each value its
// own from one table; FAR 1.7x has none and ignores it.
#pragma once

namespace ui {

enum class Window {
    None,  // a window without an identity of its own
    MainMenu,
    AttachMenu,
    SeekMenu,
    SeekTimeBox,
    PhraseMenu,
    PhraseEditorDialog,
    StyleMenu,
    TimingMenu,
    ShiftScopeMenu,
    ShiftDialog,
    DurationDialog,
    ErrorMessage,
    SyncScopeMenu,
    SyncStartBox,
    SnapGapBox,
    SpeedLimitBox,
    MpvPipeBox,
    PlayMenu,
    SnapFramesScopeMenu,
    FrameRateBox,
    PlayLeadBox,
    KeyframesBox,
    PassScopeMenu,
    PassDialog,
    ConfigDialog,
    MakeKeyframesMenu,
    MakeKeyframesProgress,
    PassPreviewMenu,
    SortScopeMenu,
};

}  // namespace ui
