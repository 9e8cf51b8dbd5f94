// The times the frame commands, Snap to frames, the timing pass's keyframe
// snaps and Set start / Set end from a paused player write, rendered by
// libass's own API frame by frame at 24000/1001, 25 and 30000/1001, as FFmpeg's
// subtitles filter hands it each frame's time (ms, truncated): each line must
// first show on the frame the help names and last show on the one before its end's.
#include "commands/frame_rate.h"
#include "script/frames.h"
#include "script/timestamp.h"
#include "script/timing_pass.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

#ifdef CUEWRIGHT_LIBASS
extern "C" {
#  include <ass/ass.h>
}
#endif

namespace {

constexpr FrameRate kRates[] = {{24000, 1001}, {25, 1}, {30000, 1001}};
constexpr std::int64_t kFrames = 200;

std::string rateName(FrameRate r)
{
    return std::to_string(r.numerator) + "/" + std::to_string(r.denominator);
}

std::string assTime(Timestamp t)
{
    char text[11];
    formatTime(t, text, text + 10);
    return std::string(text, 10);
}

#ifdef CUEWRIGHT_LIBASS

// libass as a player sets it up, quiet. It renders an event only once a font
// is found for it, drawing or not: the system's, through fontconfig.
class Renderer {
public:
    Renderer()
    {
        library_ = ass_library_init();
        ass_set_message_cb(
            library_, [](int, const char *, va_list, void *) {}, nullptr);
        renderer_ = ass_renderer_init(library_);
        ass_set_frame_size(renderer_, 64, 36);
        ass_set_fonts(renderer_, nullptr, "sans-serif", ASS_FONTPROVIDER_AUTODETECT, nullptr, 1);
    }
    ~Renderer()
    {
        ass_renderer_done(renderer_);
        ass_library_done(library_);
    }

    // The first and last frame (of frames near from..to) a line from start to end shows on.
    std::pair<std::int64_t, std::int64_t> shownOn(FrameRate rate, Timestamp start, Timestamp end,
                                                  std::int64_t from, std::int64_t to)
    {
        std::string script =
            "[Script Info]\nScriptType: v4.00+\nPlayResX: 64\nPlayResY: 36\n\n[V4+ Styles]\n"
            "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, "
            "BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
            "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
            "Style: Default,Arial,20,&H00FFFFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,"
            "100,0,0,1,0,0,7,0,0,0,1\n\n[Events]\n"
            "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
            "Dialogue: 0," +
            assTime(start) + "," + assTime(end) +
            ",Default,,0,0,0,,{\\p1}m 0 0 l 16 0 16 16 0 16{\\p0}\n";
        ASS_Track *track = ass_read_memory(library_, script.data(), script.size(), nullptr);
        std::int64_t first = -1, last = -1;
        for (std::int64_t n = std::max<std::int64_t>(from, 0); n <= to; ++n) {
            // As FFmpeg's filter passes it: the frame's time in ms, truncated.
            const long long now = frameStart(rate, n) / 10000;
            if (ass_render_frame(renderer_, track, now, nullptr)) {
                if (first < 0) first = n;
                last = n;
            }
        }
        ass_free_track(track);
        return {first, last};
    }

private:
    ASS_Library *library_ = nullptr;
    ASS_Renderer *renderer_ = nullptr;
};

#  define NEED_LIBASS() static_cast<void>(0)

#else

class Renderer {
public:
    std::pair<std::int64_t, std::int64_t> shownOn(FrameRate, Timestamp, Timestamp, std::int64_t,
                                                  std::int64_t)
    {
        return {-1, -1};
    }
};

#  define NEED_LIBASS() GTEST_SKIP() << "libass is not installed (apt-get install libass-dev)"

#endif

using Shown = std::pair<std::int64_t, std::int64_t>;

// A line whose times were written for frames first and end shows on first .. end - 1.
Shown expected(std::int64_t first, std::int64_t end) { return {first, end - 1}; }

}  // namespace

TEST(LibassFrames, FrameStepsMoveWhatShowsByOneFrame)
{
    NEED_LIBASS();
    Renderer libass;
    for (const FrameRate rate : kRates)
        for (std::int64_t k = 1; k + 8 < kFrames; ++k) {
            // A start one frame later and an end one frame earlier, from written times.
            const Timestamp start = stepFrames(rate, frameTimeText(rate, k - 1), 1);
            const Timestamp end = stepFrames(rate, frameTimeText(rate, k + 6), -1);
            ASSERT_EQ(libass.shownOn(rate, start, end, k - 3, k + 8), expected(k, k + 5))
                << rateName(rate) << " frame " << k;
            // And back: one frame earlier, one later.
            const Timestamp earlier = stepFrames(rate, start, -1);
            const Timestamp later = stepFrames(rate, end, 1);
            ASSERT_EQ(libass.shownOn(rate, earlier, later, k - 3, k + 8), expected(k - 1, k + 6))
                << rateName(rate) << " frame " << k;
        }
}

TEST(LibassFrames, SnapToFramesKeepsWhatShowsAndPutsTheTimesOnTheirFrames)
{
    NEED_LIBASS();
    Renderer libass;
    for (const FrameRate rate : kRates)
        for (Timestamp start = 0; start < frameStart(rate, kFrames - 10); start += 3 * kHundredth) {
            const Timestamp end = start + 17 * kHundredth;
            const std::int64_t from = frameAt(rate, start), to = frameAt(rate, end);
            const Shown before = libass.shownOn(rate, start, end, from - 2, to + 2);
            const Timestamp snappedStart = snapToFrame(rate, start);
            const Timestamp snappedEnd = snapToFrame(rate, end);
            ASSERT_EQ(libass.shownOn(rate, snappedStart, snappedEnd, from - 2, to + 2), before)
                << rateName(rate) << " " << assTime(start);
            ASSERT_EQ(before, expected(from, to)) << rateName(rate) << " " << assTime(start);
        }
}

TEST(LibassFrames, TheTimingPassSnapsOntoCutsWithNoGapAndNoBleed)
{
    NEED_LIBASS();
    Renderer libass;
    for (const FrameRate rate : kRates) {
        std::vector<Keyframe> cuts;
        for (const std::int64_t frame : {30, 97, 150}) {
            const Timestamp at = frameTimeText(rate, frame);
            cuts.push_back({at, at, at});  // as Load keyframes makes them
        }
        for (const Timestamp off : {-15 * kHundredth, -4 * kHundredth, -1 * kHundredth,
                                    Timestamp{0}, 2 * kHundredth, 12 * kHundredth}) {
            // One line ending near cut 97, the next starting near it.
            std::vector<PassLine> lines(2);
            lines[0].oldStart = cuts[0].at + 20 * kHundredth;
            lines[0].oldEnd = cuts[1].at + off;
            lines[1].oldStart = cuts[1].at - off;
            lines[1].oldEnd = cuts[2].at + off;
            for (int i = 0; i < 2; ++i) {
                lines[i].number = i;
                lines[i].inScope = true;
            }
            PassSettings settings;
            settings.startBefore = settings.startAfter = 20 * kHundredth;
            settings.endBefore = settings.endAfter = 20 * kHundredth;
            runTimingPass(lines, settings, cuts);
            const Shown first = libass.shownOn(rate, lines[0].start, lines[0].end, 30, 160);
            const Shown second = libass.shownOn(rate, lines[1].start, lines[1].end, 30, 160);
            // The first ends on the frame before the cut, the next starts on it.
            EXPECT_EQ(first.second, 96) << rateName(rate) << " off " << off;
            EXPECT_EQ(second.first, 97) << rateName(rate) << " off " << off;
            EXPECT_EQ(second.second, 149) << rateName(rate) << " off " << off;
        }
    }
}

TEST(LibassFrames, SetStartAndEndFromAPausedPlayerShowTheLineFromThatFrameToTheOneBefore)
{
    NEED_LIBASS();
    Renderer libass;
    for (const FrameRate rate : kRates)
        for (std::int64_t k = 1; k + 8 < kFrames; ++k) {
            // The player's reports: mpv's six decimals, and an mkv's whole milliseconds.
            const Timestamp exact = frameStart(rate, k), endExact = frameStart(rate, k + 5);
            const Timestamp asMpv = (exact + 5) / 10 * 10, endAsMpv = (endExact + 5) / 10 * 10;
            const Timestamp asMkv = (exact + 5000) / 10000 * 10000;
            const Timestamp endAsMkv = (endExact + 5000) / 10000 * 10000;
            for (const auto &[start, end] :
                 {std::pair{asMpv, endAsMpv}, std::pair{asMkv, endAsMkv}})
                ASSERT_EQ(libass.shownOn(rate, shownFrameTime(rate, start),
                                         shownFrameTime(rate, end), k - 3, k + 8),
                          expected(k, k + 5))
                    << rateName(rate) << " frame " << k << " at " << start;
        }
}
