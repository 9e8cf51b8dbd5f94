// The keyframe list readers: the format from the first line, then each
// format's own frame lines.
#include "keyframe_list.h"

#include <algorithm>
#include <cctype>

namespace {

// The file's lines one by one, each without its CR or LF mark.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool next(std::string_view &line)
    {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
};

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Frame numbers past this are no video's (over a day at 1000 frames a second).
constexpr std::size_t kMaxFrameDigits = 9;

// The whole number at the start of s, or -1 when s does not start with one.
// used: how many characters it took.
long long leadingNumber(std::string_view s, std::size_t &used)
{
    used = 0;
    long long n = 0;
    while (used < s.size() && isDigit(s[used])) {
        if (used == kMaxFrameDigits) return -1;
        n = n * 10 + (s[used++] - '0');
    }
    return used == 0 ? -1 : n;
}

// The number that is all of s (blanks around it aside), or -1.
long long wholeNumber(std::string_view s)
{
    s = trimmed(s);
    std::size_t used = 0;
    const long long n = leadingNumber(s, used);
    return used == s.size() ? n : -1;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

// A v1 list: an fps line, then a frame number at the start of each line;
// other lines are passed over, as its writers' readers do.
void readListV1(Lines &lines, KeyframeFile &out)
{
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view text = trimmed(line);
        if (startsWith(text, "fps")) {
            const std::string_view rate = trimmed(text.substr(3));
            // "fps 0" is the writer saying it knows no rate.
            const bool none =
                !rate.empty() && rate.find_first_not_of("0.") == std::string_view::npos;
            out.rate = none ? std::string() : std::string(rate);
            continue;
        }
        std::size_t used = 0;
        if (const long long n = leadingNumber(text, used); n >= 0) out.frames.push_back(n);
    }
}

// The value of "key=..." among the header's blank-separated settings.
std::string settingOf(std::string_view header, std::string_view key)
{
    for (std::size_t at = 0; at < header.size();) {
        const std::size_t end = std::min(header.find(' ', at), header.size());
        const std::string_view word = header.substr(at, end - at);
        if (startsWith(word, key) && word.size() > key.size() && word[key.size()] == '=')
            return std::string(word.substr(key.size() + 1));
        at = end + 1;
    }
    return {};
}

// x264's stats: one line a frame in coding order, "in:" its display number,
// "type:" I (IDR) or i (another I-frame) at a cut. The display number is the
// frame the video shows; a line without it counts in file order.
void readX264(std::string_view header, Lines &lines, KeyframeFile &out)
{
    out.rate = settingOf(header, "fps");
    std::string_view line;
    long long counted = 0;
    while (lines.next(line)) {
        const std::size_t type = line.find("type:");
        if (type == std::string_view::npos || type + 5 >= line.size()) continue;
        const char kind =
            static_cast<char>(std::tolower(static_cast<unsigned char>(line[type + 5])));
        if (kind != 'i' && kind != 'p' && kind != 'b') continue;
        long long frame = counted++;
        if (const std::size_t in = line.find("in:"); in != std::string_view::npos) {
            std::size_t used = 0;
            if (const long long n = leadingNumber(line.substr(in + 3), used); n >= 0) frame = n;
        }
        if (kind == 'i') out.frames.push_back(frame);
    }
}

// XviD's log: after the comment lines, one line a frame, its type first:
// i at a cut; p, b and s (a global-motion frame) are frames all the same.
void readXviD(Lines &lines, KeyframeFile &out)
{
    std::string_view line;
    long long frame = 0;
    while (lines.next(line)) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.front() == '#') continue;
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
        if (kind == 'i') out.frames.push_back(frame);
        if (kind == 'i' || kind == 'p' || kind == 'b' || kind == 's') ++frame;
    }
}

// A bare list: every line that is not blank is one frame number, or the
// file is not a list at all.
bool readPlain(std::string_view first, Lines &lines, KeyframeFile &out)
{
    std::string_view line = first;
    do {
        if (trimmed(line).empty()) continue;
        const long long n = wholeNumber(line);
        if (n < 0) return false;
        out.frames.push_back(n);
    } while (lines.next(line));
    return true;
}

}  // namespace

KeyframeFile readKeyframeFile(std::string_view bytes)
{
    // A byte-order mark from a Windows editor says nothing about the list.
    if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    KeyframeFile out;
    Lines lines(bytes);
    std::string_view first;
    // Blank lines before the first word are no format's header; a file of
    // nothing else is a list of no frames, refused as empty rather than unknown.
    do {
        if (!lines.next(first)) {
            out.format = KeyframeFormat::Plain;
            return out;
        }
    } while (trimmed(first).empty());

    if (trimmed(first) == "# keyframe format v1") {
        out.format = KeyframeFormat::ListV1;
        readListV1(lines, out);
    } else if (startsWith(first, "#options:")) {
        out.format = KeyframeFormat::X264;
        readX264(first, lines, out);
    } else if (startsWith(first, "# XviD 2pass stat file") ||
               startsWith(first, "# ffmpeg 2-pass log file, using xvid codec") ||
               startsWith(first, "# avconv 2-pass log file, using xvid codec")) {
        out.format = KeyframeFormat::XviD;
        readXviD(lines, out);
    } else if (readPlain(first, lines, out)) {
        out.format = KeyframeFormat::Plain;
    } else {
        out.frames.clear();
        return out;
    }
    std::sort(out.frames.begin(), out.frames.end());
    out.frames.erase(std::unique(out.frames.begin(), out.frames.end()), out.frames.end());
    return out;
}
