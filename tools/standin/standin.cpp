// A stand-in for FFmpeg's ffprobe and ffmpeg, for the scenarios that show how
// the plugin meets a tool: its progress, a stop, a failure. It reads no video:
// it answers the calls the plugin makes for a 4-second video at 25 frames a
// second, with key frames at 0, 30 and 70 and scene changes at 25 and 50. It
// is ffprobe or ffmpeg by the name it was started under; CUEWRIGHT_STANDIN
// says how it behaves:
//   ok        answers in full (the default)
//   slow      writes half of its answer, then waits a minute, as a long run does
//   fail      writes half, then an error, and exits with 1
//   notvideo  the file is no video: an error, exit 1
//   novideo   the file has an audio stream only
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <time.h>
#endif

namespace {

constexpr int kFrames = 100;
constexpr double kRate = 25.0;
constexpr int kKeyFrames[] = {0, 30, 70};
constexpr int kSceneChanges[] = {25, 50};
constexpr int kSlowWaitMs = 60000;

void pause(int ms)
{
#if defined(_WIN32)
    Sleep(static_cast<DWORD>(ms));
#else
    const timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
#endif
}

bool isKey(int frame)
{
    for (int k : kKeyFrames)
        if (k == frame) return true;
    return false;
}

// Half the answer is written; then the mode decides. False: stop here.
bool halfway(const std::string &mode)
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (mode == "slow") {
        pause(kSlowWaitMs);
        return false;
    }
    if (mode == "fail") {
        std::fprintf(
            stderr, "Error while decoding stream #0:0: Invalid data found when processing input\n");
        std::exit(1);
    }
    return true;
}

int probe(bool packets, const std::string &mode, const char *file)
{
    if (mode == "notvideo") {
        std::fprintf(stderr, "%s: Invalid data found when processing input\n", file);
        return 1;
    }
    if (!packets) {
        if (mode != "novideo")
            std::printf(
                "codec_type=video\nr_frame_rate=25/1\navg_frame_rate=25/1\n"
                "start_time=0.000000\n");
        std::printf("duration=4.000000\n");
        return 0;
    }
    for (int n = 0; n < kFrames; ++n) {
        if (n == kFrames / 2 && !halfway(mode)) return 0;
        std::printf("%.6f,%s\n", n / kRate, isKey(n) ? "K_" : "__");
    }
    return 0;
}

int encode(bool listEncoders, const std::string &mode)
{
    if (listEncoders) {
        std::printf("Encoders:\n V..... libx264              libx264 H.264\n");
        return 0;
    }
    for (int n = 0; n < kFrames; ++n) {
        if (n == kFrames / 2 && !halfway(mode)) return 0;
        for (int cut : kSceneChanges)
            if (cut == n)
                std::fprintf(stderr,
                             "[Parsed_showinfo_1 @ 0x5] n:   0 pts:   %d pts_time:%g duration:1\n",
                             n * 40, n / kRate);
        if (n % 10 == 9)
            std::printf("frame=%d\nout_time_us=%d\nprogress=continue\n", n + 1, (n + 1) * 40000);
    }
    std::printf("out_time_us=%d\nprogress=end\n", kFrames * 40000);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *chosen = std::getenv("CUEWRIGHT_STANDIN");
    const std::string mode = chosen ? chosen : "ok";
    std::string_view self = argv[0];
    self = self.substr(self.find_last_of("/\\") + 1);
    bool packets = false, encoders = false;
    const char *file = "";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.find("packet=") != std::string_view::npos) packets = true;
        if (a == "-encoders") encoders = true;
        if (i > 1 && std::string_view(argv[i - 1]) == "-i") file = argv[i];
        if (a.find('.') != std::string_view::npos && a[0] != '-') file = argv[i];
    }
    if (self.substr(0, 7) == "ffprobe") return probe(packets, mode, file);
    if (mode == "notvideo" && !encoders) {
        std::fprintf(stderr, "%s: Invalid data found when processing input\n", file);
        return 1;
    }
    return encode(encoders, mode);
}
