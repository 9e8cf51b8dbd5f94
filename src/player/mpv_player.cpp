// The player commands as mpv's IPC requests. Times go as seconds, which mpv
// keeps as doubles written with six decimals; they are rounded to the nearest
// 100 ns, the unit of the plugin's times.
#include "mpv_player.h"

#include "peer_text.h"
#include "play_clock.h"

#include "../script/frames.h"

#include <cmath>
#include <utility>

namespace player {

namespace {

constexpr double kUnitsPerSecond = 1e7;
constexpr double kSlowestSpeed = 0.01, kFastestSpeed = 100.0;
// mpv reports no rate below 0.1; above this no video plays.
constexpr double kLowestFps = 0.1, kHighestFps = 1000.0;

std::optional<double> number(const jsonlines::Value &v)
{
    if (const double *d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

}  // namespace

MpvPlayer::MpvPlayer(std::wstring path, std::unique_ptr<jsonlines::ByteLink> link,
                     Stretches stretches)
    : path_(std::move(path)),
      link_(std::move(link)),
      client_(*link_, kMpvAnswerBoundMs),
      stretches_(stretches)
{
}

std::optional<jsonlines::Reply> MpvPlayer::property(const char *name)
{
    return client_.request({std::string("get_property"), std::string(name)});
}

// A boolean property; otherwise when it is unavailable or the player is gone.
bool MpvPlayer::flag(const char *name, bool otherwise)
{
    const std::optional<jsonlines::Reply> reply = property(name);
    if (!reply || !reply->success) return otherwise;
    if (const bool *b = std::get_if<bool>(&reply->data)) return *b;
    return otherwise;
}

void MpvPlayer::command(std::vector<jsonlines::Argument> words) { client_.request(words); }

// The stretch it plays ends with it: the clock's connection closes too.
MpvPlayer::~MpvPlayer()
{
    if (stretches_ == Stretches::Own) dropStretchOf(this);
}

std::optional<std::string> MpvPlayer::title()
{
    const std::uint64_t deadline = client_.deadlineFromNow();
    askTitle(deadline);
    return titleBy(deadline);
}

void MpvPlayer::askTitle(std::uint64_t sendBy)
{
    titleRequest_ = client_.send({std::string("get_property"), std::string("media-title")}, sendBy);
}

std::optional<std::string> MpvPlayer::titleBy(std::uint64_t deadline)
{
    if (!titleRequest_) return std::nullopt;
    const std::int64_t id = *std::exchange(titleRequest_, std::nullopt);
    std::optional<jsonlines::Reply> reply = client_.answerOf(id, deadline);
    for (bool fileName = false;; fileName = true) {
        if (!reply) return std::nullopt;
        if (const std::string *s = std::get_if<std::string>(&reply->data); reply->success && s)
            return *s;
        if (fileName) return std::string();  // no file open
        const std::optional<std::int64_t> next =
            client_.send({std::string("get_property"), std::string("filename")}, deadline);
        if (!next) return std::nullopt;
        reply = client_.answerOf(*next, deadline);
    }
}

bool MpvPlayer::isRunning()
{
    // Unpaused is not playing when no file is open or the file has ended.
    if (flag("pause", true)) return false;
    if (flag("idle-active", true)) return false;
    return !flag("eof-reached", false);
}

void MpvPlayer::run() { command({std::string("set_property"), std::string("pause"), false}); }

void MpvPlayer::pause() { command({std::string("set_property"), std::string("pause"), true}); }

Timestamp MpvPlayer::position()
{
    const std::optional<jsonlines::Reply> reply = property("time-pos");
    if (!reply || !reply->success) return kNoTime;
    const std::optional<double> seconds = number(reply->data);
    // Far outside any video's length is no position either.
    if (!seconds || !std::isfinite(*seconds) || std::fabs(*seconds) > 1e9) return kNoTime;
    return std::llround(*seconds * kUnitsPerSecond);
}

void MpvPlayer::seekTo(Timestamp t)
{
    // A negative absolute seek counts from the end of the file: a line without
    // a time must not send the player there.
    if (t < 0) return;
    command({std::string("seek"), static_cast<double>(t) / kUnitsPerSecond,
             std::string("absolute+exact")});
}

void MpvPlayer::stepFrame(Action step)
{
    command({std::string(step == Action::FrameBack ? "frame-back-step" : "frame-step")});
}

bool MpvPlayer::reloadSubtitles()
{
    const std::optional<jsonlines::Reply> reply = client_.request({std::string("sub-reload")});
    // Refused: the track shown is not from a file (it is embedded, or there is none).
    return !reply || reply->success;
}

std::optional<double> MpvPlayer::rate()
{
    const std::optional<jsonlines::Reply> reply = property("speed");
    if (!reply || !reply->success) return std::nullopt;
    return number(reply->data);
}

bool MpvPlayer::setRate(double rate)
{
    // mpv's own range; a value outside it would be refused anyway.
    if (!(rate >= kSlowestSpeed && rate <= kFastestSpeed)) return false;
    const std::optional<jsonlines::Reply> reply =
        client_.request({std::string("set_property"), std::string("speed"), rate});
    return reply && reply->success;
}

std::optional<Timestamp> MpvPlayer::frameDuration()
{
    // The measured rate follows what is shown; the container's may be bogus.
    for (const char *name : {"estimated-vf-fps", "container-fps"}) {
        const std::optional<jsonlines::Reply> reply = property(name);
        if (!reply) return std::nullopt;
        const std::optional<double> fps = reply->success ? number(reply->data) : std::nullopt;
        if (!fps || !std::isfinite(*fps) || *fps < kLowestFps || *fps > kHighestFps) continue;
        // Both are averages of the file's times, off the stream's own rate by
        // the container's rounding: 23.977940 for 24000/1001 in a remuxed mp4.
        if (const std::optional<FrameRate> exact = standardFrameRate(*fps))
            return std::llround(kUnitsPerSecond * static_cast<double>(exact->denominator) /
                                static_cast<double>(exact->numerator));
        return std::llround(kUnitsPerSecond / *fps);
    }
    return std::nullopt;
}

std::optional<std::string> MpvPlayer::text(const char *name)
{
    const std::optional<jsonlines::Reply> reply = property(name);
    const std::string *s =
        reply && reply->success ? std::get_if<std::string>(&reply->data) : nullptr;
    return s ? std::optional<std::string>(*s) : std::nullopt;
}

std::optional<std::wstring> MpvPlayer::videoFile()
{
    const std::optional<std::string> path = text("path");
    if (!path) return std::nullopt;  // no file open
    const std::wstring file = wideFromUtf8(*path);
    if (isAbsolutePath(file)) return mpvFileOf(file, L"");
    return mpvFileOf(file, wideFromUtf8(text("working-directory").value_or(std::string())));
}

std::optional<LinkBreak> MpvPlayer::linkBreak() const
{
    using Why = LinkBreak::Why;
    switch (client_.lost()) {
    case jsonlines::Lost::No: return std::nullopt;
    case jsonlines::Lost::NoAnswer: return LinkBreak{Why::NoAnswer, path_};
    case jsonlines::Lost::Closed: return LinkBreak{Why::PipeClosed, path_};
    case jsonlines::Lost::Unreadable: return LinkBreak{Why::Unreadable, path_};
    }
    return LinkBreak{Why::NoAnswer, path_};
}

bool MpvPlayer::playStretch(Timestamp from, Timestamp to)
{
    dropStretch();  // a new command ends the last one's watch
    seekTo(from);
    run();
    if (linkBreak()) return false;
    // The clock's own connection: this one is FAR's thread's alone.
    std::unique_ptr<PipeLink> watch = PipeLink::open(path_);
    if (!watch) {
        pause();  // a stretch that nothing would end is not left playing
        return false;
    }
    if (watchMpvStretch(this, path_, std::move(watch), from, to)) return true;
    pause();
    return false;
}

}  // namespace player
