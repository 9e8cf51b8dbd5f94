// What FFmpeg's tools write when the plugin makes a keyframe list: ffprobe's
// look at a video, its packets, ffmpeg's scene changes and its progress; and
// the v1 list made of the frames. Pure text reading, on the tools' bytes.
#pragma once

#include "frames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ffprobe's "key=value" lines about the first video stream and the file.
struct VideoProbe {
    bool hasVideo = false;    // a codec_type=video line came
    std::string rate;         // r_frame_rate as written ("24000/1001"); may be "0/0"
    std::string averageRate;  // avg_frame_rate as written
    double start = 0;         // the stream's first time, seconds
    double duration = 0;      // the file's length, seconds; 0 when it gives none
};
VideoProbe readVideoProbe(std::string_view out);

// The stream's rate: r_frame_rate, else avg_frame_rate; nothing when neither reads.
std::optional<FrameRate> probeRate(const VideoProbe &probe);

// Takes the complete lines from the front of pending (without their line
// ends), leaving a last line not yet ended.
std::vector<std::string> takeLines(std::string &pending);

// A packet line of ffprobe's csv ("0.400000,K_"): its time, and whether it is
// a key frame (K in its flags). Nothing for another line or a packet without a time.
struct PacketLine {
    double time;
    bool key;
};
std::optional<PacketLine> readPacketLine(std::string_view line);

// The time of a frame ffmpeg's showinfo filter reports ("... pts_time:1.04 ..."),
// which after the scene filter's select is a scene change.
std::optional<double> readSceneChange(std::string_view line);

// How far ffmpeg's -progress output has come ("out_time_us=1200000"), seconds.
std::optional<double> readProgress(std::string_view line);

// The frame shown at seconds, in a stream starting at start.
long long frameOfTime(double seconds, double start, FrameRate rate);

// The percent done at seconds of duration: 0 to 99 while running.
int percentDone(double seconds, double duration);

// A v1 keyframe list: its header, the rate with six decimals, the frames
// (sorted, each once, frame 0 always among them).
std::string keyframeListText(std::vector<long long> frames, FrameRate rate);
