// Reading the tools' lines. Numbers are read with from_chars, which does not
// follow the locale a host may have set.
#include "tool_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// from_chars takes the longest numeric prefix and does not mind what follows, so "12.5 kb" reads
// as 12.5. An empty text, a leading blank or a plus sign gives nothing.
std::optional<double> number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as numbers. The finite test keeps them out of the
    // arithmetic in frameOfTime and percentDone.
    if (error != std::errc() || end == text.data() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The number after key in line, up to the next blank.
std::optional<double> after(std::string_view line, std::string_view key)
{
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = line.substr(at + key.size());
    // Without a blank, find_first_of gives npos and substr keeps the whole rest. A blank right
    // after the key leaves an empty text, which number turns into nothing.
    rest = rest.substr(0, rest.find_first_of(" \t"));
    return number(rest);
}

}  // namespace

VideoProbe readVideoProbe(std::string_view out)
{
    VideoProbe probe;
    std::string pending(out);
    // takeLines gives back ended lines only, so this newline saves a last line that has none. If
    // out already ended with one, the extra empty line has no '=' and is skipped.
    pending += '\n';
    for (const std::string &line : takeLines(pending)) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string_view key = std::string_view(line).substr(0, eq);
        const std::string_view value = std::string_view(line).substr(eq + 1);
        if (key == "codec_type" && value == "video") probe.hasVideo = true;
        if (key == "r_frame_rate") probe.rate = value;
        if (key == "avg_frame_rate") probe.averageRate = value;
        // A value that is no number counts as 0. When a key comes twice, its last value stands.
        if (key == "start_time") probe.start = number(value).value_or(0);
        if (key == "duration") probe.duration = std::max(0.0, number(value).value_or(0));
    }
    return probe;
}

std::optional<FrameRate> probeRate(const VideoProbe &probe)
{
    if (const std::optional<FrameRate> rate = parseFrameRate(probe.rate)) return rate;
    return parseFrameRate(probe.averageRate);
}

std::vector<std::string> takeLines(std::string &pending)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = pending.find('\n', from)) != std::string::npos; from = end + 1) {
        std::size_t stop = end;
        // The test against from keeps an empty line from looking at the character before its own
        // start.
        if (stop > from && pending[stop - 1] == '\r') --stop;
        lines.emplace_back(pending, from, stop - from);
    }
    // One erase after the loop, since erasing per line would move the remaining text each time.
    // "a\r\nb" gives "a" and leaves "b" for the next call to complete.
    pending.erase(0, from);
    return lines;
}

std::optional<PacketLine> readPacketLine(std::string_view line)
{
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> time = number(line.substr(0, comma));
    if (!time) return std::nullopt;
    return PacketLine{*time, line.substr(comma + 1).find('K') != std::string_view::npos};
}

std::optional<double> readSceneChange(std::string_view line)
{
    if (line.find("Parsed_showinfo") == std::string_view::npos) return std::nullopt;
    return after(line, "pts_time:");
}

std::optional<double> readProgress(std::string_view line)
{
    // out_time_us, and its older name out_time_ms, which counts microseconds too.
    for (const std::string_view key : {"out_time_us=", "out_time_ms="})
        if (line.substr(0, key.size()) == key)
            if (const std::optional<double> us = number(line.substr(key.size()))) return *us / 1e6;
    return std::nullopt;
}

long long frameOfTime(double seconds, double start, FrameRate rate)
{
    // Printed times are rounded, so the result goes to the nearest frame: at 24000/1001, 0.041708
    // s gives 0.99999, which is frame 1 where cutting off would say 0. Times before start give
    // frame 0.
    const double frame = (seconds - start) * static_cast<double>(rate.numerator) /
                         static_cast<double>(rate.denominator);
    return frame <= 0 ? 0 : std::llround(frame);
}

int percentDone(double seconds, double duration)
{
    // Written as negations so that a NaN gives 0 too, and an unknown duration of 0 is never
    // divided by.
    if (!(duration > 0) || !(seconds > 0)) return 0;
    // A hair over, so that 1.96 of 4 seconds is 49 whichever way the processor rounds.
    return static_cast<int>(std::min(99.0, std::floor(seconds * 100 / duration + 1e-9)));
}

std::string keyframeListText(std::vector<long long> frames, FrameRate rate)
{
    frames.push_back(0);  // a list's first scene starts at frame 0
    std::sort(frames.begin(), frames.end());
    // unique drops only neighbouring equals, so the sort must come first: 48, 0, 48 becomes 0, 48.
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    // Six decimals, written by hand: printf's point would follow the locale.
    const long long micro = (rate.numerator * 1000000 + rate.denominator / 2) / rate.denominator;
    std::string decimals = std::to_string(micro % 1000000);
    // Without the leading zeros a remainder of 40000 would read as .4 instead of .040000. For
    // 24000/1001, micro is 23976024 and the line says 23.976024.
    decimals.insert(0, 6 - decimals.size(), '0');
    std::string text =
        "# keyframe format v1\nfps " + std::to_string(micro / 1000000) + "." + decimals + "\n";
    for (const long long frame : frames) text += std::to_string(frame) + '\n';
    return text;
}
