// The keyframe list readers: each format by its header, its frame lines and
// its rate; what is not a list is refused.
#include "script/keyframe_list.h"

#include <gtest/gtest.h>

namespace {

using F = KeyframeFormat;
using Frames = std::vector<long long>;

// The rate is kept as the text the file gives, so 25.000000 is compared as a string, and fps 0
// leaves it empty. Frames come out sorted and without repeats: 50, 10, 50 gives 10, 50. In the v1
// format a line counts by the number it opens with, so "120 trailing" is frame 120.
TEST(KeyframeList, ReadsEachFormatsFramesAndRate)
{
    struct Case {
        const char *name;
        std::string_view bytes;
        F format;
        Frames frames;
        std::string rate;
    };
    const Case cases[] = {
        {"v1 with a rate, CRLF",
         "# keyframe format v1\r\nfps 25.000000\r\n0\r\n250\r\n500\r\n",
         F::ListV1,
         {0, 250, 500},
         "25.000000"},
        {"v1 with fps 0 names no rate; a line that is no number is passed over",
         "# keyframe format v1\nfps 0\n0\nnote\n120 trailing\n",
         F::ListV1,
         {0, 120},
         ""},
        {"v1 out of order and twice",
         "# keyframe format v1\nfps 0\n50\n10\n50\n",
         F::ListV1,
         {10, 50},
         ""},
        {"x264: I and i are cuts, frames by their display number",
         "#options: 720x480 fps=24000/1001 timebase=1/1000000000 keyint=250\n"
         "in:0 out:0 type:I dur:0 q:20.09 ref:;\n"
         "in:3 out:1 type:P dur:1 ref:0 ;\n"
         "in:1 out:2 type:B dur:1 ref:0 ;\n"
         "in:2 out:3 type:b dur:1 ref:0 ;\n"
         "in:4 out:4 type:i dur:1 ref:0 ;\n",
         F::X264,
         {0, 4},
         "24000/1001"},
        {"x264 with B-frames: a cut coded before frames shown earlier",
         "#options: 640x360 fps=25/1 keyint=250\n"
         "in:0 out:0 type:I ;\nin:2 out:1 type:I ;\nin:1 out:2 type:b ;\n",
         F::X264,
         {0, 2},
         "25/1"},
        {"XviD: i is a cut, p b s count as frames, comments and blanks do not",
         "# XviD 2pass stat file (core version 1.2.2)\n# Please do not modify this file\n\n"
         "i 2 3600 0 0 17519 10777\np 2 0 3562 38 12227 4191\ns 2 0 1 1 1 1\n"
         "b 2 0 1 1 1 1\nI 2 3600 0 0 1 1\n",
         F::XviD,
         {0, 4},
         ""},
        {"FFmpeg's libxvid log",
         "# ffmpeg 2-pass log file, using xvid codec\n"
         "# Do not modify. libxvidcore version: 1.3.7\n\np 1 1 1 1 1 1\ni 1 1 1 1 1 1\n",
         F::XviD,
         {1},
         ""},
        {"a bare list, blanks around", "0\n 24 \n\n48\r\n", F::Plain, {0, 24, 48}, ""},
        {"a byte-order mark before the header",
         "\xEF\xBB\xBF# keyframe format v1\nfps 0\n7\n",
         F::ListV1,
         {7},
         ""},
        {"a known header with no frames is an empty list",
         "# keyframe format v1\nfps 0\n",
         F::ListV1,
         {},
         ""},
        {"an empty file is an empty list", "", F::Plain, {}, ""},
        {"so is one of blank lines", "\r\n \n", F::Plain, {}, ""},
    };
    for (const Case &c : cases) {
        const KeyframeFile file = readKeyframeFile(c.bytes);
        EXPECT_EQ(file.format, c.format) << c.name;
        EXPECT_EQ(file.frames, c.frames) << c.name;
        EXPECT_EQ(file.rate, c.rate) << c.name;
    }
}

// Without a known header the text must be numbers throughout, so a single word refuses the whole
// file, where a v1 list passes over such a line. A negative number and one of ten digits are
// refused too.
TEST(KeyframeList, RefusesWhatIsNoList)
{
    const std::string_view cases[] = {
        "[Script Info]\nTitle: x\n",
        "0\n24\nforty-eight\n",
        "-5\n",
        "1234567890\n",       // no video has that many frames
        "##map version 1\n",  // a format this reader does not take
    };
    for (const std::string_view bytes : cases) {
        const KeyframeFile file = readKeyframeFile(bytes);
        // Unknown is what tells a refusal from an empty list, which has no frames either but is
        // still Plain or ListV1.
        EXPECT_EQ(file.format, F::Unknown) << bytes;
        // The numbers read before the bad line must not be left behind: 0 and 24 come before
        // forty-eight, yet no frame may remain.
        EXPECT_TRUE(file.frames.empty()) << bytes;
    }
}

}  // namespace
