// The stand-in's mpv: requests read with the JSON library, answers written as
// mpv 0.35 writes them (numbers with six decimals, the id echoed, the error
// always, a command's data null). It shows whole frames of its video: time-pos
// is the shown frame's time, a seek shows the first frame at or after its
// target less 5 ms, and a step moves one frame.
#include "mpv_peer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace mpvpeer {

namespace {

using json = nlohmann::json;

constexpr double kUnitsPerSecond = 1e7;
constexpr std::size_t kEventPiece = 5;  // bytes per piece while sending events
// Without video=, a file in its working directory, named as mpv was given it.
constexpr const char *kDefaultVideo = "video.mkv";
constexpr const char *kDefaultDirectory = "C:\\Videos";

// Six decimals are microseconds, so the last digit of a unit count is rounded away. 15000000 gives
// "1.500000".
std::string seconds(std::int64_t units)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(units) / kUnitsPerSecond);
    return text;
}

// data goes in as it stands, so it must already be valid JSON, with strings quoted. Data
// "1.500000" for id 3 gives {"data":1.500000,"request_id":3,"error":"success"} and a line feed,
// which ends the message. Without data the field is left out.
std::string reply(std::int64_t id, const char *error, const std::optional<std::string> &data = {})
{
    std::string line = "{";
    if (data) line += "\"data\":" + *data + ",";
    line += "\"request_id\":" + std::to_string(id) + ",\"error\":\"" + error + "\"}\n";
    return line;
}

std::string ok(std::int64_t id, std::string data) { return reply(id, "success", data); }
// A command that succeeds carries data, null.
std::string done(std::int64_t id) { return ok(id, "null"); }
std::string flag(bool b) { return b ? "true" : "false"; }

// The video's frames: how long each lasts, and the last one, which starts
// before the file's length.
struct Frames {
    std::int64_t length, last;

    explicit Frames(const PlayerOptions &o)
        : length(o.frameDuration && *o.frameDuration > 0 ? *o.frameDuration : kFrame),
          last(o.duration > 0 ? (o.duration - 1) / length : 0)
    {
    }
    // The frame shown at position: the one playing there.
    std::int64_t shownAt(std::int64_t position) const
    {
        return std::clamp<std::int64_t>(position / length, 0, last);
    }
    std::int64_t start(std::int64_t frame) const { return frame * length; }
};

// time-pos: the shown frame's time; played to the end, the file's length.
std::int64_t timePos(const PlayerOptions &options, const State &s)
{
    if (s.position >= options.duration) return options.duration;
    const Frames frames(options);
    return frames.start(frames.shownAt(s.position));
}

constexpr const char *kSeekEvents = "{\"event\":\"seek\"}\n{\"event\":\"playback-restart\"}\n";

// mpv refuses a speed it cannot hold, and one that is no number, alike.
constexpr const char *kBadSpeed = "unsupported format for accessing property";

std::string getProperty(const std::string &name, std::int64_t id, const PlayerOptions &options,
                        State &s)
{
    const bool idle = s.state == PlayerState::Stopped;
    if (name == "idle-active") return ok(id, flag(idle));
    if (name == "pause") return ok(id, flag(idle ? s.idlePaused : s.state == PlayerState::Paused));
    if (name == "speed") {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", s.rate);
        return ok(id, text);
    }
    // Its working directory is known with no file open too.
    const std::string directory =
        options.workingDirectory.empty() ? kDefaultDirectory : options.workingDirectory;
    if (name == "working-directory") return ok(id, json(directory).dump());
    const std::string video = options.video.empty() ? kDefaultVideo : options.video;
    const bool known = name == "time-pos" || name == "playback-time" || name == "eof-reached" ||
                       name == "media-title" || name == "filename" || name == "path" ||
                       name == "estimated-vf-fps" || name == "container-fps";
    if (!known) return reply(id, "property not found");
    if (idle) return reply(id, "property unavailable");
    if (name == "time-pos" || name == "playback-time") return ok(id, seconds(timePos(options, s)));
    if ((name == "estimated-vf-fps" || name == "container-fps") && s.ratePending > 0) {
        --s.ratePending;
        return reply(id, "property unavailable");
    }
    if (name == "eof-reached") return ok(id, flag(s.ended));
    const std::string filename = video.substr(video.find_last_of("/\\") + 1);
    // A file with no title of its own goes by its name, as mpv titles it.
    if (name == "media-title")
        return ok(id, json(options.title.empty() ? filename : options.title).dump());
    if (name == "path") return ok(id, json(video).dump());
    if (name == "filename") return ok(id, json(filename).dump());
    // frame=T gives the video's rate; without it, the stand-in's own 25.
    if (!options.frameDuration) return ok(id, "25.000000");
    char fps[32];
    std::snprintf(fps, sizeof fps, "%.6f",
                  kUnitsPerSecond / static_cast<double>(*options.frameDuration));
    return ok(id, fps);
}

std::string run(const json &command, std::int64_t id, const PlayerOptions &options, State &s)
{
    if (!command.is_array() || command.empty() || !command[0].is_string())
        return reply(id, "invalid parameter");
    const std::string name = command[0];
    if (name == "get_property") {
        if (command.size() != 2 || !command[1].is_string()) return reply(id, "invalid parameter");
        return getProperty(command[1], id, options, s);
    }
    s.commands.push_back(name);
    const bool idle = s.state == PlayerState::Stopped;
    if (name == "set_property") {
        if (command.size() != 3 || !command[1].is_string()) return reply(id, "invalid parameter");
        if (command[1] == "pause" && command[2].is_boolean()) {
            const bool pause = command[2].get<bool>();
            if (idle)
                s.idlePaused = pause;
            else
                s.state = pause ? PlayerState::Paused : PlayerState::Running;
            return reply(id, "success");
        }
        if (command[1] == "speed") {
            if (!command[2].is_number()) return reply(id, kBadSpeed);
            const double rate = command[2].get<double>();
            if (!(rate >= 0.01 && rate <= 100)) return reply(id, kBadSpeed);
            // rates=: the only speeds it takes, as a player limited by its audio output.
            const std::vector<double> &takes = options.rates;
            if (!takes.empty() && std::find(takes.begin(), takes.end(), rate) == takes.end())
                return reply(id, "error accessing property");
            s.rate = rate;
            return reply(id, "success");
        }
        return reply(id, "property not found");
    }
    if (name == "seek") {
        if (command.size() < 2 || !command[1].is_number()) return reply(id, "invalid parameter");
        if (idle) return reply(id, "error running command");
        const std::int64_t t = std::llround(command[1].get<double>() * kUnitsPerSecond);
        s.seeks.push_back(t);
        // A negative time counts from the end; the frame shown is the first at
        // or after the target less the slack, and past the end the last one.
        const std::int64_t target = std::max<std::int64_t>(t < 0 ? options.duration + t : t, 0);
        const Frames frames(options);
        const std::int64_t first =
            (std::max<std::int64_t>(target - kSeekSlack, 0) + frames.length - 1) / frames.length;
        s.ended = first > frames.last;
        if (s.ended) s.state = PlayerState::Paused;
        s.position = frames.start(std::min(first, frames.last));
        // Then the seek's events, which mpv sends every client.
        return done(id) + kSeekEvents;
    }
    if (name == "frame-step" || name == "frame-back-step") {
        if (idle) return reply(id, "error running command");
        const Frames frames(options);
        const std::int64_t shown = frames.shownAt(s.position);
        const std::int64_t frame = name == "frame-step" ? std::min(shown + 1, frames.last)
                                                        : std::max<std::int64_t>(shown - 1, 0);
        s.position = frames.start(frame);
        s.ended = false;
        s.state = PlayerState::Paused;
        return done(id);
    }
    if (name == "loadfile") {
        // The file again, from its start; its rate is measured anew.
        if (command.size() < 2 || !command[1].is_string()) return reply(id, "invalid parameter");
        if (idle) s.state = s.idlePaused ? PlayerState::Paused : PlayerState::Running;
        s.position = 0;
        s.ended = false;
        s.ratePending = kRateAfterLoad;
        return ok(id, "{\"playlist_entry_id\":1}");
    }
    if (name == "sub-reload") {
        if (idle || options.embeddedSubtitles) return reply(id, "error running command");
        return done(id);
    }
    return reply(id, "invalid parameter");
}

// A line split into small pieces, so the reader meets half lines.
void addInPieces(Answer &a, const std::string &bytes)
{
    // The last piece may be shorter: 12 bytes go out as 5, 5 and 2.
    for (std::size_t i = 0; i < bytes.size(); i += kEventPiece)
        a.pieces.push_back(bytes.substr(i, kEventPiece));
}

}  // namespace

Answer answer(std::string_view line, const PlayerOptions &options, State &state)
{
    Answer a;
    const json request = json::parse(line, nullptr, /*allow_exceptions=*/false);
    std::int64_t id = 0;
    if (request.is_object() && request.contains("request_id") &&
        request["request_id"].is_number_integer())
        id = request["request_id"].get<std::int64_t>();
    const std::string text = request.is_object() && request.contains("command")
                                 ? run(request["command"], id, options, state)
                                 : reply(id, "invalid parameter");
    switch (state.fault) {
    case PipeFault::None: a.pieces.push_back(text); break;
    case PipeFault::Slow:
        a.delayMs = kSlowAnswerMs;
        a.pieces.push_back(text);
        break;
    case PipeFault::Events:
        // What mpv sends unasked around a seek, and what it sends while playing.
        addInPieces(a, "{\"event\":\"seek\"}\n");
        addInPieces(a, "{\"event\":\"playback-restart\"}\n");
        addInPieces(a, "{\"event\":\"video-reconfig\"}\n");
        addInPieces(a, text);
        break;
    case PipeFault::Malformed:
        a.pieces.push_back("{\"request_id\":" + std::to_string(id) + ",\"error\":\"success\",\n");
        break;
    case PipeFault::Close:
        a.pieces.push_back(text.substr(0, text.size() / 2));
        a.closeAfter = true;
        break;
    // No answer: a stuck pipe reads nothing, a flood is the transport's own.
    case PipeFault::Stuck:
    case PipeFault::Flood:
    case PipeFault::Silent: break;
    }
    return a;
}

bool samePipeName(std::string_view a, std::string_view b)
{
    // With equal lengths settled here, the loop can index both names by the same i.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char *faultName(PipeFault fault)
{
    switch (fault) {
    case PipeFault::None: return "none";
    case PipeFault::Slow: return "slow";
    case PipeFault::Events: return "events";
    case PipeFault::Malformed: return "malformed";
    case PipeFault::Close: return "close";
    case PipeFault::Stuck: return "stuck";
    case PipeFault::Flood: return "flood";
    case PipeFault::Silent: return "silent";
    }
    return "none";
}

bool parseFault(std::string_view word, PipeFault &fault)
{
    for (PipeFault f : {PipeFault::None, PipeFault::Slow, PipeFault::Events, PipeFault::Malformed,
                        PipeFault::Close, PipeFault::Stuck, PipeFault::Flood, PipeFault::Silent})
        if (word == faultName(f)) {
            fault = f;
            return true;
        }
    return false;
}

}  // namespace mpvpeer
