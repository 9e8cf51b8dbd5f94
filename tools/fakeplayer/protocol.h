// What the runner and fakeplayer.exe say to each other: the player's options on
// its command line, then one line per order on its standard input, one answer
// line per order on its standard output. Texts travel hex-encoded, so a title
// may hold anything.
#pragma once

#include "mpv_peer.h"
#include "players.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeplayer {

// Orders, each answered by one line.
// -> "position=T state=S commands=N,.. seeks=T,.. mpv=NAME,.."
constexpr std::string_view kGet = "get";
constexpr std::string_view kSet = "set";      // "set position=T state=S fault=F" -> "ok"
constexpr std::string_view kExit = "exit";    // -> "bye", then the process ends
constexpr std::string_view kReady = "ready";  // the first line, once registered and shown
constexpr std::string_view kOk = "ok";
constexpr std::string_view kBye = "bye";

inline std::string hex(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 0xf];
    }
    return out;
}

inline std::optional<std::string> unhex(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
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
    return "paused";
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

inline std::optional<std::int64_t> parseNumber(std::string_view s)
{
    if (s.empty() || s.size() > 20) return std::nullopt;
    std::string text(s);
    char *end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

// Splits "key=value" words on blanks.
inline std::vector<std::pair<std::string, std::string>> words(std::string_view line)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) {
            const std::string_view w = line.substr(i, j - i);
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

// The command-line words that start a player.
inline std::string optionWords(const PlayerOptions &o)
{
    return "name=" + hex(o.name) + " title=" + hex(o.title) + " class=" + hex(o.className) +
           " display=" + hex(o.display) + " registrations=" + std::to_string(o.registrations) +
           " object=" + (o.object ? "1" : "0") + " interfaces=" + interfacesName(o.interfaces) +
           " window=" + (o.window ? "1" : "0") + " position=" + std::to_string(o.position) +
           " state=" + stateName(o.state) + " mpv=" + (o.mpv ? "1" : "0") + " pipe=" + hex(o.pipe) +
           " fault=" + mpvpeer::faultName(o.fault) +
           " subs=" + (o.embeddedSubtitles ? "embedded" : "file");
}

// Reads them back; nullopt when a word is missing or malformed.
inline std::optional<PlayerOptions> parseOptionWords(std::string_view line)
{
    PlayerOptions o;
    int seen = 0;
    for (const auto &[key, value] : words(line)) {
        ++seen;
        if (key == "name" || key == "title" || key == "class" || key == "display" ||
            key == "pipe") {
            auto text = unhex(value);
            if (!text) return std::nullopt;
            (key == "name"    ? o.name
             : key == "title" ? o.title
             : key == "class" ? o.className
             : key == "pipe"  ? o.pipe
                              : o.display) = *text;
        } else if (key == "registrations" || key == "position") {
            auto n = parseNumber(value);
            if (!n) return std::nullopt;
            if (key == "position")
                o.position = *n;
            else
                o.registrations = static_cast<int>(*n);
        } else if (key == "object" || key == "window" || key == "mpv") {
            if (value != "0" && value != "1") return std::nullopt;
            (key == "object" ? o.object : key == "mpv" ? o.mpv : o.window) = value == "1";
        } else if (key == "fault") {
            if (!mpvpeer::parseFault(value, o.fault)) return std::nullopt;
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
        } else {
            return std::nullopt;
        }
    }
    if (seen != 14) return std::nullopt;
    return o;
}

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
        out.push_back(static_cast<T>(*n));
        if (comma == std::string_view::npos) return out;
        i = comma + 1;
    }
}

}  // namespace fakeplayer
