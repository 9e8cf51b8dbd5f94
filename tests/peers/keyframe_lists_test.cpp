// Keyframe lists the real encoders wrote (tests/peers/keyframes, made by
// make_fixtures.sh there), read by the product's reader: each gives the key
// frames ffprobe found in the encode itself.
#include "script/keyframe_list.h"

#include "../unit/read_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using testfiles::readFile;

std::vector<long long> numbers(const std::string &text)
{
    std::vector<long long> out;
    std::istringstream in(text);
    for (long long n; in >> n;) out.push_back(n);
    return out;
}

}  // namespace

TEST(KeyframeLists, TheEncodersListsGiveTheKeyFramesOfTheirEncodes)
{
    const std::string dir = std::string(CUEWRIGHT_SOURCE_DIR) + "/tests/peers/keyframes/";
    const struct {
        const char *list, *expected;
        KeyframeFormat format;
    } cases[] = {
        // Open GOPs and B-pyramids: the coding order differs from the display order.
        {"x264_open_gop.stats", "x264_open_gop.expected", KeyframeFormat::X264},
        {"x264_closed.stats", "x264_closed.expected", KeyframeFormat::X264},
        {"xvid_pass1.log", "xvid_pass1.expected", KeyframeFormat::XviD},
        {"ffprobe_v1.txt", "ffprobe_v1.expected", KeyframeFormat::ListV1},
        {"ffprobe_plain.txt", "ffprobe_plain.expected", KeyframeFormat::Plain},
    };
    for (const auto &c : cases) {
        const std::string bytes = readFile(dir + c.list);
        ASSERT_FALSE(bytes.empty()) << c.list;
        const KeyframeFile file = readKeyframeFile(bytes);
        EXPECT_EQ(file.format, c.format) << c.list;
        EXPECT_EQ(file.frames, numbers(readFile(dir + c.expected))) << c.list;
    }
    // The open-GOP fixture shows what it is there for.
    EXPECT_NE(readFile(dir + "x264_open_gop.stats").find("in:90 out:87 type:i"), std::string::npos);
}
