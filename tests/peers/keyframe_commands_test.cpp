// The command lines the help topic "Keyframe lists" gives, run with the real
// tools on a video with cuts at frames 30, 97 and 150 (NUL there is
// /dev/null here), each read by the product's reader as the list it says.
#include "peer_tools.h"
#include "script/keyframe_list.h"

#include "../unit/read_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testfiles::readFile;

const std::vector<long long> kCuts = {0, 30, 97, 150};

// The peer video encoded again with its encoder's own scene cuts as key
// frames, for ffprobe to find; and those key frames as ffprobe lists them
// frame by frame.
bool keyedEncode(const std::string &from, const std::string &to, std::vector<long long> &keys)
{
    if (peers::runProgram({"ffmpeg", "-v", "error", "-y", "-i", from, "-an", "-c:v", "libx264",
                           "-g", "1000", "-pix_fmt", "yuv420p", to}) != 0)
        return false;
    std::string flags;
    if (peers::runProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                           "frame=key_frame", "-of", "csv=p=0", to},
                          &flags) != 0)
        return false;
    // One line a frame, "1" or "0"; a frame with side data writes "1," and
    // an empty line for that section.
    std::istringstream lines(flags);
    long long frame = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        if (line.substr(0, line.find(',')) == "1") keys.push_back(frame);
        ++frame;
    }
    return true;
}

}  // namespace

TEST(KeyframeCommands, TheHelpsCommandLinesMakeListsTheReaderTakes)
{
    std::string whyNot;
    const peers::Videos *v = peers::videos(whyNot);
    if (!v) GTEST_SKIP() << whyNot;
    const std::string dir = peers::workFolder() + "/";

    // FFmpeg's libxvid first pass: every cut, and no keyframe between them.
    ASSERT_EQ(peers::runProgram({"ffmpeg", "-v", "error", "-y", "-i", v->film, "-an", "-c:v",
                                 "libxvid", "-g", "10000", "-pass", "1", "-passlogfile",
                                 dir + "ep01", "-f", "null", "/dev/null"}),
              0);
    const KeyframeFile xvid = readKeyframeFile(readFile(dir + "ep01-0.log"));
    EXPECT_EQ(xvid.format, KeyframeFormat::XviD);
    EXPECT_EQ(xvid.frames, kCuts);

    // ffprobe: the encode's own key frames, numbered as ffprobe counts its frames.
    std::vector<long long> keys;
    ASSERT_TRUE(keyedEncode(v->film, dir + "keyed.mp4", keys));
    ASSERT_GT(keys.size(), size_t(1)) << "the encode keeps no cut as a key frame";
    std::string listed;
    ASSERT_EQ(peers::runProgram({"ffprobe", "-v", "error", "-f", "lavfi", "-i",
                                 "movie=" + dir + "keyed.mp4,setpts=N,select=key",
                                 "-show_entries", "frame=pts", "-of", "csv=p=0"},
                                &listed),
              0);
    const KeyframeFile probed = readKeyframeFile(listed);
    EXPECT_EQ(probed.format, KeyframeFormat::Plain);
    EXPECT_EQ(probed.frames, keys);

    // x264's first pass, when x264 is there: keyframes at cuts only, the
    // scene detector's own choice of which.
    if (!peers::onPath("x264")) return;
    ASSERT_EQ(peers::runProgram({"x264", "--quiet", "--pass", "1", "--keyint", "infinite",
                                 "--stats", dir + "ep01.stats", "-o", "/dev/null", v->film}),
              0);
    const KeyframeFile x264 = readKeyframeFile(readFile(dir + "ep01.stats"));
    EXPECT_EQ(x264.format, KeyframeFormat::X264);
    ASSERT_GT(x264.frames.size(), size_t(1));
    for (const long long frame : x264.frames)
        EXPECT_NE(std::find(kCuts.begin(), kCuts.end(), frame), kCuts.end()) << frame;
}
