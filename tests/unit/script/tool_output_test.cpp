// Reading what FFmpeg's tools write, and the v1 list made of their frames.
#include "script/tool_output.h"

#include <gtest/gtest.h>

namespace {

// The probe is read as key=value lines ending in either LF or CRLF. probeRate takes r_frame_rate,
// and turns to avg_frame_rate when the first is 0/0. With neither there is no rate.
TEST(ToolOutput, ReadsTheProbeOfAVideoAndOfAFileWithoutOne)
{
    const VideoProbe video = readVideoProbe(
        "codec_type=video\r\nr_frame_rate=24000/1001\navg_frame_rate=0/0\nstart_time=0.042000\n"
        "duration=1420.5\n");
    EXPECT_TRUE(video.hasVideo);
    EXPECT_EQ(probeRate(video), (FrameRate{24000, 1001}));
    EXPECT_DOUBLE_EQ(video.start, 0.042);
    EXPECT_DOUBLE_EQ(video.duration, 1420.5);
    const VideoProbe sound = readVideoProbe("duration=0.2\n");
    EXPECT_FALSE(sound.hasVideo);
    EXPECT_FALSE(probeRate(sound));
    EXPECT_EQ(probeRate(readVideoProbe("r_frame_rate=0/0\navg_frame_rate=25/1\n")),
              (FrameRate{25, 1}));
}

// A packet line is a time, a comma and flags, where K marks a key frame. An unreadable time gives
// no packet at all, rather than one at zero.
TEST(ToolOutput, ReadsPacketsSceneChangesAndProgress)
{
    const auto key = readPacketLine("1.600000,K_");
    ASSERT_TRUE(key);
    EXPECT_DOUBLE_EQ(key->time, 1.6);
    EXPECT_TRUE(key->key);
    EXPECT_FALSE(readPacketLine("0.040000,__")->key);
    EXPECT_FALSE(readPacketLine("N/A,K_"));  // a packet without a time
    EXPECT_FALSE(readPacketLine("garbage"));

    // The seconds come from pts_time; the pts before it counts in the stream's own time base.
    EXPECT_EQ(readSceneChange("[Parsed_showinfo_1 @ 0x55] n:   0 pts:   1000 pts_time:1.04 "
                              "duration:40"),
              1.04);
    EXPECT_FALSE(readSceneChange("frame=   75 fps=0.0 q=-0.0 size=N/A time=00:00:03.00"));
    EXPECT_EQ(readProgress("out_time_us=1200000"), 1.2);
    // FFmpeg's out_time_ms holds microseconds despite its name, so 500000 is half a second.
    EXPECT_EQ(readProgress("out_time_ms=500000"), 0.5);
    EXPECT_FALSE(readProgress("out_time=00:00:01.200000"));
    EXPECT_FALSE(readProgress("out_time_us=N/A"));
}

// Output arrives in pieces that may end inside a line. takeLines removes the finished lines from
// the buffer and leaves the rest, so the caller appends the next piece to the same string.
TEST(ToolOutput, TakesWholeLinesAndKeepsAHalfOne)
{
    std::string pending = "a\r\nb\nhal";
    EXPECT_EQ(takeLines(pending), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pending, "hal");
    pending += "f\n";
    EXPECT_EQ(takeLines(pending), (std::vector<std::string>{"half"}));
    EXPECT_EQ(pending, "");
}

TEST(ToolOutput, MakesFramesPercentsAndTheList)
{
    const FrameRate ntsc{24000, 1001};
    EXPECT_EQ(frameOfTime(0.042, 0.042, ntsc), 0);
    // 1.043 * 24000 / 1001 is about 25.007, which gives frame 25.
    EXPECT_EQ(frameOfTime(1.043, 0.0, ntsc), 25);  // 25 frames of 41.7 ms
    EXPECT_EQ(frameOfTime(0.0, 0.042, ntsc), 0);   // before the start: the first frame
    EXPECT_EQ(percentDone(0, 4), 0);
    EXPECT_EQ(percentDone(1.96, 4), 49);
    EXPECT_EQ(percentDone(5, 4), 99);  // never 100 while the tool runs
    EXPECT_EQ(percentDone(1, 0), 0);   // no length known
    // The frames are sorted, repeats are dropped, and frame 0 is added when the tool did not
    // report it.
    EXPECT_EQ(keyframeListText({50, 25, 25}, FrameRate{25, 1}),
              "# keyframe format v1\nfps 25.000000\n0\n25\n50\n");
    EXPECT_EQ(keyframeListText({}, ntsc), "# keyframe format v1\nfps 23.976024\n0\n");
}

}  // namespace
