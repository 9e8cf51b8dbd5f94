// The help topics the plugin names; each has a topic in every help file.
#pragma once

namespace help {
// These are bare topic names, as the UI facade expects them in its helpTopic fields. Being inline,
// each constant is one object shared by every source that includes the header.
inline constexpr const char *Reference = "Reference";
inline constexpr const char *Attach = "Attach";
inline constexpr const char *Seek = "Seek";
inline constexpr const char *SeekCustom = "SeekCustom";
inline constexpr const char *Phrase = "Phrase";
inline constexpr const char *EditPhrase = "EditPhrase";
inline constexpr const char *Style = "Style";
inline constexpr const char *Timing = "Timing";
inline constexpr const char *Shift = "Shift";
inline constexpr const char *Duration = "Duration";
inline constexpr const char *SyncTwoLines = "SyncTwoLines";
inline constexpr const char *SnapToNext = "SnapToNext";
inline constexpr const char *NextOverlap = "NextOverlap";
inline constexpr const char *ReadingSpeed = "ReadingSpeed";
inline constexpr const char *NextTooFast = "NextTooFast";
inline constexpr const char *RepeatShift = "RepeatShift";
inline constexpr const char *MpvPipe = "MpvPipe";
inline constexpr const char *FrameSteps = "FrameSteps";
inline constexpr const char *SnapToFrames = "SnapToFrames";
// Inside this namespace the name means the topic, not the global FrameRate type of the script
// code. Keep the help:: prefix at each use: a using-directive for the namespace would make the
// plain name ambiguous wherever that type is visible too.
inline constexpr const char *FrameRate = "FrameRate";
inline constexpr const char *Play = "Play";
inline constexpr const char *PlayLead = "PlayLead";
inline constexpr const char *Keyframes = "Keyframes";
inline constexpr const char *TimingPass = "TimingPass";
inline constexpr const char *KeyframeCuts = "KeyframeCuts";
inline constexpr const char *NextLine = "NextLine";
inline constexpr const char *Macros = "Macros";
// FAR's own name for a plugin's settings topic (Shift+F1 in Plugins configuration).
inline constexpr const char *Config = "Config";
inline constexpr const char *SortByStart = "SortByStart";
inline constexpr const char *MakeKeyframes = "MakeKeyframes";

// The list is kept by hand and the compiler does not compare it with the constants above, so a new
// topic has to be added in both places; one left out here is missed by any code that walks the
// list. It now holds each constant once, in an order of its own. It must stay below the constants,
// since it is built from them.
inline constexpr const char *all[] = {
    Reference,    Attach,       Seek,        Timing,      Shift,        Duration,
    SeekCustom,   Style,        Phrase,      EditPhrase,  SyncTwoLines, SnapToNext,
    NextOverlap,  ReadingSpeed, NextTooFast, RepeatShift, MpvPipe,      FrameSteps,
    SnapToFrames, FrameRate,    Play,        PlayLead,    Keyframes,    TimingPass,
    KeyframeCuts, NextLine,     Macros,      Config,      MakeKeyframes,
    SortByStart};
}  // namespace help
