// Keyframe lists as encoders and scene-change detectors write them: the frame
// numbers of the video's cuts, read from the file's bytes. Pure text reading;
// turning frames into times is the caller's, with the frame rate.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class KeyframeFormat {
    Unknown,  // no header or shape this reader knows
    ListV1,   // "# keyframe format v1", an fps line, then frame numbers
    X264,     // x264's first-pass stats, "#options:" then one line a frame
    XviD,     // XviD's first-pass log (also FFmpeg's xvid encoder's)
    Plain,    // nothing but frame numbers, one a line
};

struct KeyframeFile {
    KeyframeFormat format = KeyframeFormat::Unknown;
    std::vector<long long> frames;  // ascending, each once; frames count from 0
    // The frame rate the file itself names ("25.000000", "24000/1001"), as
    // written; empty when it names none (a v1 list's "fps 0" names none).
    std::string rate;
};

// Reads the whole file. An Unknown format has no frames; a known one may
// have none (an empty list, or an empty file), which the caller refuses as such.
KeyframeFile readKeyframeFile(std::string_view bytes);
