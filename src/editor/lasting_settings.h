// The values that outlive FAR, kept in the host's SettingsStore: what each
// editor's memory starts from at its first use, and those that are read where
// they are used (the mpv pipe's name, the keyframe lists' names, the tools' folder). Every value
// has its name in the store here and only here; one that cannot be read keeps
// its default, and a store that takes nothing fails nothing.
#pragma once

#include "editor_memory.h"

#include "../platform/host_text.h"
#include "../script/frames.h"
#include "../script/keyframe_paths.h"

#include <optional>

struct LastingSettings {
    long long playLeadMs = EditorMemory::kDefaultLeadMs;
    std::optional<long long> speedLimit;  // hundredths of a character per second; asked when none
    long long snapGap = 0;                // hundredths of a second
    PassMemory timingPass;
    HostString mpvPipe;                   // the Attach box's name; kDefaultMpvPipe at first
    std::optional<FrameRate> frameRate;   // for videos that report none; asked when none
    HostString keyframeNames;             // the Load box's names tried first: kDefaultListNames
    HostString toolFolder;                // FFmpeg's tools looked for here first; empty: none
};

inline constexpr const char *kDefaultMpvPipe = "mpvsocket";
inline constexpr long long kDefaultSpeedLimit = 1500;  // 15 characters per second
inline constexpr long long kMaxLeadMs = 60000;    // a minute: beyond it, no longer a lead
inline constexpr long long kMaxPassMs = 99999;    // what the pass's boxes take
inline constexpr std::size_t kMaxNamesLength = 255;  // the pipe's, the lists' and the tools' folder

// The tools' folder as typed or stored: blanks around it and a pair of quotes
// (as PATH may have them) aside; empty for none. Nothing when it is not a
// whole path from a drive or a root (one taken from FAR's current folder
// would move with the panels) or is longer than kMaxNamesLength.
std::optional<HostString> toolFolderIn(HostText text);

// Every value as stored, each one that is absent or cannot be read at its default;
// after a refused storeSettings, the values it was given, until forgetUnstored.
LastingSettings readSettings();

// Stores every value; false when the store refused one, and then the values
// hold for the editors used later in this run of FAR all the same.
bool storeSettings(const LastingSettings &settings);
// FAR exits: what the store would not take goes.
void forgetUnstored();

// One value stored back by the box that changed it; a refusal is passed over.
void storePlayLead(long long ms);
void storeSpeedLimit(long long hundredths);
void storeSnapGap(long long hundredths);
void storeTimingPass(const PassMemory &pass);

// An editor's memory at its first use: the stored values.
void startMemory(EditorMemory &memory, const LastingSettings &settings);
