// Where a script's keyframe list is looked for, and typed names beside it.
#include "script/keyframe_paths.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

// The extension runs from the last dot of the file name, so "ep.01.ssa" gives up ".ssa" alone. In
// "C:.ass" the name starts after the colon and its leading dot opens no extension, so the suffix
// follows the whole text.
TEST(KeyframePaths, ReplaceTheScriptsExtension)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"D:\\subs\\ep01.ass", "D:\\subs\\ep01.keyframes.txt"},
        {"/home/t/ep.01.ssa", "/home/t/ep.01.keyframes.txt"},
        {"D:\\subs.v2\\ep01", "D:\\subs.v2\\ep01.keyframes.txt"},  // a dot in a folder
        {"C:.ass", "C:.ass.keyframes.txt"},
        {"", ""},
    };
    for (const auto &[script, wanted] : cases) EXPECT_EQ(keyframeListFor(script), wanted) << script;
}

// A name with a drive, or with a leading slash or backslash, comes back as typed. Otherwise the
// script's text up to and including its last separator, of either kind, goes in front, and ".." is
// joined as text, not resolved.
TEST(KeyframePaths, TakeARelativeNameFromTheScriptsFolder)
{
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
        {"kf.txt", "D:\\subs\\ep01.ass", "D:\\subs\\kf.txt"},
        {"..\\kf\\ep01.txt", "Z:\\work/scenarios/ep.ass", "Z:\\work/scenarios/..\\kf\\ep01.txt"},
        {"E:\\kf.txt", "D:\\subs\\ep01.ass", "E:\\kf.txt"},
        {"\\\\server\\kf.txt", "D:\\subs\\ep01.ass", "\\\\server\\kf.txt"},
        {"/tmp/kf.txt", "/home/ep.ass", "/tmp/kf.txt"},
        {"kf.txt", "", "kf.txt"},  // no script name: as typed
    };
    for (const auto &[typed, script, wanted] : cases)
        EXPECT_EQ(besideScript(typed, script), wanted) << typed << " beside " << script;
    EXPECT_EQ(besideScript(u"kf.txt"sv, u"D:\\ep.ass"sv), u"D:\\kf.txt");
}

// A * stands for the file's name without its extension. The .keyframes.txt name is tried even when
// the settings leave it out: "*.kf" for /s/ep.ass gives ep.kf, then ep.keyframes.txt.
TEST(KeyframePaths, LookBesideTheVideoInOrderThenBesideTheScript)
{
    using List = std::vector<std::string>;
    // Five names in two folders give ten paths, the video's five first.
    EXPECT_EQ(keyframeListCandidates(kDefaultListNames, "D:\\v\\ep01.mkv"sv, "D:\\s\\ep01.ass"sv),
              (List{"D:\\v\\ep01.keyframes.txt", "D:\\v\\ep01_keyframes.txt", "D:\\v\\ep01.log",
                    "D:\\v\\ep01.stats", "D:\\v\\ep01.pass1.log", "D:\\s\\ep01.keyframes.txt",
                    "D:\\s\\ep01_keyframes.txt", "D:\\s\\ep01.log", "D:\\s\\ep01.stats",
                    "D:\\s\\ep01.pass1.log"}));
    // The names the settings give, blanks and empty names aside; each path once.
    EXPECT_EQ(keyframeListCandidates(" *_cuts.txt ;; cuts.txt"sv, "/v/ep.mkv"sv, "/v/ep.ass"sv),
              (List{"/v/ep_cuts.txt", "/v/cuts.txt", "/v/ep.keyframes.txt"}));
    // No video: beside the script only; neither: none.
    EXPECT_EQ(keyframeListCandidates("*.kf"sv, ""sv, "/s/ep.ass"sv),
              (List{"/s/ep.kf", "/s/ep.keyframes.txt"}));
    EXPECT_EQ(keyframeListCandidates(kDefaultListNames, ""sv, ""sv), List{});
    // With mixed separators the cut comes after the last one of either kind.
    EXPECT_EQ(fileNameOf("Z:\\work/v/ep01.mkv"sv), "ep01.mkv");
    EXPECT_EQ(fileNameOf("ep01.mkv"sv), "ep01.mkv");
}

}  // namespace
