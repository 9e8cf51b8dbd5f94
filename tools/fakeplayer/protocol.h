// What the runner and fakeplayer.exe say to each other: the player's options on
// its command line, then one line per order on its standard input, one answer
// line per order on its standard output. Texts travel hex-encoded, so a title
// may hold anything.
#pragma once

#include "mpv_peer.h"
#include "players.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeplayer {

// Orders, each answered by one line.
// -> "position=T state=S commands=N,.. seeks=T,.. rate=R mpv=NAME,.. refs=N"
// refs: how many of its registered graphs a client outside the process holds.
constexpr std::string_view kGet = "get";
// "set position=T state=S fault=F graphfault=G" -> "ok"
constexpr std::string_view kSet = "set";
// "elapsed" has to be the one and only argument: obey() answers "error bad advance" when it is
// missing, is not a number, or has another word beside it.
constexpr std::string_view kAdvance = "advance";  // "advance elapsed=T" -> "ok"
// The player opens another file (its graphs revoked, new ones registered) or
// closes its file (its graphs revoked) -> "ok".
constexpr std::string_view kNextFile = "nextfile";
// Both file orders go through the same revoke and playback reset in obey(), which keeps the
// player's rate; this one merely skips registering again.
constexpr std::string_view kCloseFile = "closefile";
constexpr std::string_view kExit = "exit";    // -> "bye", then the process ends
// A blank and the process id in decimal follow on the same line. A start that fails answers a line
// beginning with "error" in its place.
constexpr std::string_view kReady = "ready";  // the first line, once registered and shown
constexpr std::string_view kOk = "ok";
constexpr std::string_view kBye = "bye";

// Two lower-case digits per byte, high half first: "A" (0x41) gives "41". The result holds no
// blank, '=' or quote, so words() and the command line pass it through whole. An empty text gives
// an empty value.
inline std::string hex(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a plain char may be negative for bytes from 0x80 up, and its
    // shift would then index before the digits.
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

// Reverses hex() and takes just what that writes: capitals are refused along with other
// characters. An empty text is valid and gives an empty string, not nullopt.
inline std::optional<std::string> unhex(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    // An odd length would make text[i + 1] below read past the end.
    if (text.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

inline const char *stateName(PlayerState s)
{
    switch (s) {
    case PlayerState::Stopped: return "stopped";
    case PlayerState::Paused: return "paused";
    case PlayerState::Running: return "running";
    }
    // For a value outside the cases above; the word is still one that parseState() accepts.
    return "paused";
}

inline const char *graphFaultName(GraphFault f) { return f == GraphFault::Hang ? "hang" : "none"; }

// The two callers treat nullopt differently: parseOptionWords() refuses the whole line, while a
// "set" order leaves the current fault as it is.
inline std::optional<GraphFault> parseGraphFault(std::string_view s)
{
    if (s == "none") return GraphFault::None;
    if (s == "hang") return GraphFault::Hang;
    return std::nullopt;
}

inline std::optional<PlayerState> parseState(std::string_view s)
{
    if (s == "stopped") return PlayerState::Stopped;
    if (s == "paused") return PlayerState::Paused;
    if (s == "running") return PlayerState::Running;
    return std::nullopt;
}

inline const char *interfacesName(PlayerInterfaces i)
{
    switch (i) {
    case PlayerInterfaces::Both: return "both";
    case PlayerInterfaces::Seeking: return "seeking";
    case PlayerInterfaces::Control: return "control";
    case PlayerInterfaces::None: return "none";
    }
    return "both";
}

inline std::optional<PlayerInterfaces> parseInterfaces(std::string_view s)
{
    if (s == "both") return PlayerInterfaces::Both;
    if (s == "seeking") return PlayerInterfaces::Seeking;
    if (s == "control") return PlayerInterfaces::Control;
    if (s == "none") return PlayerInterfaces::None;
    return std::nullopt;
}

// The whole text must be one decimal number, sign allowed: "-250" passes, "12x" and "" do not.
// Twenty characters are enough for the longest 64-bit value, a minus sign and 19 digits. strtoll
// clamps a number beyond the 64-bit range to the nearest limit.
inline std::optional<std::int64_t> parseNumber(std::string_view s)
{
    if (s.empty() || s.size() > 20) return std::nullopt;
    // strtoll needs a terminating null, which a view into a longer line does not have.
    std::string text(s);
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

// Splits "key=value" words on blanks.
inline std::vector<std::pair<std::string, std::string>> words(std::string_view line)
{
    // "set position=50 state=paused" gives ("set", ""), ("position", "50"), ("state", "paused"). A
    // word without '=' thus looks the same as one with an empty value. Runs of blanks add no
    // entries, and an empty or blank line gives an empty list, which obey() checks before it reads
    // the first word.
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        // Blanks at the end of the line leave j equal to i; there is no word to add then.
        if (j > i) {
            const std::string_view w = line.substr(i, j - i);
            // The first '=' divides the word, so a value may contain further ones: "a=b=c" gives
            // "a" and "b=c".
            const std::size_t eq = w.find('=');
            if (eq == std::string_view::npos)
                out.emplace_back(std::string(w), "");
            else
                out.emplace_back(std::string(w.substr(0, eq)), std::string(w.substr(eq + 1)));
        }
        i = j;
    }
    return out;
}

// Rates as C prints them (%g), which strtod reads back as the same doubles
// for the few decimals a scenario writes.
inline std::string rateText(double rate)
{
    // %g prints six significant digits at most, so even a sign and a three-digit exponent fit
    // easily.
    char text[32];
    std::snprintf(text, sizeof text, "%g", rate);
    return text;
}

// An empty list gives "", which is why optionWords() writes "any" for it. Testing out for
// emptiness is enough to place the commas, since rateText() never returns an empty text.
inline std::string joinRates(const std::vector<double> &rates)
{
    std::string out;
    for (double r : rates) out += (out.empty() ? "" : ",") + rateText(r);
    return out;
}

inline std::optional<double> parseRate(std::string_view s)
{
    if (s.empty() || s.size() > 30) return std::nullopt;
    const std::string text(s);
    char *end = nullptr;
    const double rate = std::strtod(text.c_str(), &end);
    // Written as !(rate > 0) rather than rate <= 0 so that NaN, for which every such comparison is
    // false, is refused together with zero and negative rates.
    if (end != text.c_str() + text.size() || !(rate > 0)) return std::nullopt;
    return rate;
}

inline const char *streamEndName(StreamEnd e)
{
    switch (e) {
    case StreamEnd::Pause: return "pause";
    case StreamEnd::Rewind: return "rewind";
    case StreamEnd::Loop: return "loop";
    }
    return "pause";
}

inline std::optional<StreamEnd> parseStreamEnd(std::string_view s)
{
    if (s == "pause") return StreamEnd::Pause;
    if (s == "rewind") return StreamEnd::Rewind;
    if (s == "loop") return StreamEnd::Loop;
    return std::nullopt;
}

// The command-line words that start a player.
inline std::string optionWords(const PlayerOptions &o)
{
    // Each value is hex, a number or a fixed word, so none contains a blank, and main() can
    // rebuild this line by joining its arguments with single blanks. A new option needs its word
    // here, a branch in parseOptionWords() and a higher word count there.
    return "name=" + hex(o.name) + " title=" + hex(o.title) + " class=" + hex(o.className) +
           " display=" + hex(o.display) + " registrations=" + std::to_string(o.registrations) +
           " object=" + (o.object ? "1" : "0") + " interfaces=" + interfacesName(o.interfaces) +
           " window=" + (o.window ? "1" : "0") + " position=" + std::to_string(o.position) +
           " state=" + stateName(o.state) + " mpv=" + (o.mpv ? "1" : "0") + " pipe=" + hex(o.pipe) +
           " fault=" + mpvpeer::faultName(o.fault) + " graphfault=" + graphFaultName(o.graphFault) +
           " subs=" + (o.embeddedSubtitles ? "embedded" : "file") +
           " frame=" + (o.frameDuration ? std::to_string(*o.frameDuration) : "none") +
           " rates=" + (o.rates.empty() ? "any" : joinRates(o.rates)) +
           " duration=" + std::to_string(o.duration) + " end=" + streamEndName(o.atEnd) +
           " preview=" + (o.preview ? "1" : "0") + " wall=" + (o.wallClock ? "1" : "0") +
           " video=" + hex(o.video) +
           " workdir=" + hex(o.workingDirectory);
}

// Reads them back; nullopt when a word is missing or malformed.
inline std::optional<PlayerOptions> parseOptionWords(std::string_view line)
{
    PlayerOptions o;
    int seen = 0;
    for (const auto &[key, value] : words(line)) {
        ++seen;
        // The chain below ends in o.display, so a text key added to this condition but not to the
        // chain would overwrite the display name.
        if (key == "name" || key == "title" || key == "class" || key == "display" ||
            key == "pipe" || key == "video" || key == "workdir") {
            auto text = unhex(value);
            if (!text) return std::nullopt;
            (key == "name"      ? o.name
             : key == "title"   ? o.title
             : key == "class"   ? o.className
             : key == "pipe"    ? o.pipe
             : key == "video"   ? o.video
             : key == "workdir" ? o.workingDirectory
                                : o.display) = *text;
        } else if (key == "registrations" || key == "position") {
            auto n = parseNumber(value);
            if (!n) return std::nullopt;
            if (key == "position")
                o.position = *n;
            else
                o.registrations = static_cast<int>(*n);
        } else if (key == "object" || key == "window" || key == "mpv" || key == "preview" ||
                   key == "wall") {
            if (value != "0" && value != "1") return std::nullopt;
            (key == "object"    ? o.object
             : key == "mpv"     ? o.mpv
             : key == "window"  ? o.window
             : key == "preview" ? o.preview
                                : o.wallClock) = value == "1";
        } else if (key == "fault") {
            // parseFault() stores into o.fault itself; its result just tells whether the word was
            // known.
            if (!mpvpeer::parseFault(value, o.fault)) return std::nullopt;
        } else if (key == "graphfault") {
            auto f = parseGraphFault(value);
            if (!f) return std::nullopt;
            o.graphFault = *f;
        } else if (key == "subs") {
            if (value != "file" && value != "embedded") return std::nullopt;
            o.embeddedSubtitles = value == "embedded";
        } else if (key == "interfaces") {
            auto i = parseInterfaces(value);
            if (!i) return std::nullopt;
            o.interfaces = *i;
        } else if (key == "state") {
            auto s = parseState(value);
            if (!s) return std::nullopt;
            o.state = *s;
        } else if (key == "frame") {
            // With "none" the field keeps the value a new PlayerOptions gives it.
            if (value != "none") {
                auto n = parseNumber(value);
                if (!n) return std::nullopt;
                o.frameDuration = *n;
            }
        } else if (key == "duration") {
            auto n = parseNumber(value);
            if (!n) return std::nullopt;
            o.duration = *n;
        } else if (key == "end") {
            auto e = parseStreamEnd(value);
            if (!e) return std::nullopt;
            o.atEnd = *e;
        } else if (key == "rates") {
            // "any" skips the loop and leaves o.rates as constructed. For "0.5,2" the first pass
            // reads "0.5" up to the comma at 3 and moves i to 4; the second finds no comma, reads
            // "2" up to the end at 5 and sets i to 6, which ends the loop. An empty piece between
            // two commas fails in parseRate().
            for (std::size_t i = 0; value != "any" && i < value.size();) {
                // find() returns npos for the last rate; the minimum turns that into the end of
                // the text, and keeps comma + 1 from wrapping round to 0.
                const std::size_t comma = std::min(value.find(',', i), value.size());
                auto r = parseRate(std::string_view(value).substr(i, comma - i));
                if (!r) return std::nullopt;
                o.rates.push_back(*r);
                i = comma + 1;
            }
        } else {
            return std::nullopt;
        }
    }
    // Must equal the number of words optionWords() writes. Their order is free.
    if (seen != 23) return std::nullopt;
    return o;
}

// The comma depends on the index, not on out, so an empty first word still keeps its place: "" and
// "a" give ",a". Commas within a word are not escaped.
inline std::string joinWords(const std::vector<std::string> &words)
{
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) out += (i ? "," : "") + words[i];
    return out;
}

template <typename T>
std::string joinNumbers(const std::vector<T> &values)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

// Reads back what joinNumbers() writes: "10,20" gives 10 and 20, and an empty text gives an empty
// list. Otherwise each piece must be a number, so "1,,2" and "1," both give nullopt.
template <typename T>
std::optional<std::vector<T>> splitNumbers(std::string_view text)
{
    std::vector<T> out;
    if (text.empty()) return out;
    std::size_t i = 0;
    while (true) {
        const std::size_t comma = text.find(',', i);
        auto n =
            parseNumber(text.substr(i, comma == std::string_view::npos ? text.npos : comma - i));
        if (!n) return std::nullopt;
        // parseNumber() yields 64 bits; a narrower T must be wide enough for the numbers expected,
        // as the cast does not check.
        out.push_back(static_cast<T>(*n));
        if (comma == std::string_view::npos) return out;
        // After a trailing comma i equals the text's size, where substr() still returns an empty
        // view instead of throwing, and parseNumber() then refuses it.
        i = comma + 1;
    }
}

}  // namespace fakeplayer
