// mpv as a player: its JSON IPC over the named pipe it serves when started with
// --input-ipc-server.
#pragma once

#include "json_lines.h"
#include "pipe_link.h"
#include "player.h"

#include <memory>
#include <optional>
#include <string>

namespace player {

// How long a request may wait for its answer before the player counts as gone.
inline constexpr std::uint64_t kMpvAnswerBoundMs = 500;

class MpvPlayer final : public Player {
public:
    // Own: its end ends the stretch it plays. None: the play clock's own
    // connection, which plays no stretch of its own.
    enum class Stretches { Own, None };
    MpvPlayer(std::wstring path, std::unique_ptr<jsonlines::ByteLink> link,
              Stretches stretches = Stretches::Own);
    ~MpvPlayer() override;
    MpvPlayer(const MpvPlayer &) = delete;
    MpvPlayer &operator=(const MpvPlayer &) = delete;

    // What the Attach menu shows for it: the media title, else the file name,
    // else nothing (no file is open). Nothing at all when it does not answer.
    std::optional<std::string> title();
    // The same in two steps (deadlines on the link's clock), so that the
    // Attach menu asks every pipe at once: the first request goes now, its
    // write given up at sendBy, and titleBy awaits its answer (and asks for the
    // file name if need be).
    void askTitle(std::uint64_t sendBy);
    std::optional<std::string> titleBy(std::uint64_t deadline);
    std::uint64_t milliseconds() { return link_->milliseconds(); }

    bool isRunning() override;
    void run() override;
    void pause() override;
    Timestamp position() override;
    void seekTo(Timestamp t) override;
    void stepFrame(Action step) override;
    bool reloadSubtitles() override;
    std::wstring identity() const override { return path_; }
    std::optional<LinkBreak> linkBreak() const override;
    bool breakable() const override { return true; }

    // The playback speed (1: normal); nothing when mpv gives none.
    std::optional<double> rate() override;
    // False when mpv refuses it (outside 0.01 to 100) or is gone.
    bool setRate(double rate) override;
    // One frame, by mpv's measured frame rate, else the container's; nothing
    // while it knows neither (no video, or no frame decoded yet).
    std::optional<Timestamp> frameDuration() override;
    // Seeks and plays; the play clock pauses it at to, over a connection of its own.
    bool playStretch(Timestamp from, Timestamp to) override;
    // path, taken against working-directory when it is relative, as mpvs before
    // 0.40 give it.
    std::optional<std::wstring> videoFile() override;

    const std::wstring &path() const { return path_; }

private:
    std::optional<jsonlines::Reply> property(const char *name);
    bool flag(const char *name, bool otherwise);
    // A string property; nothing when it is unavailable or the player is gone.
    std::optional<std::string> text(const char *name);
    void command(std::vector<jsonlines::Argument> words);

    std::wstring path_;
    std::unique_ptr<jsonlines::ByteLink> link_;
    jsonlines::Client client_;
    std::optional<std::int64_t> titleRequest_;  // askTitle's, until titleBy takes its answer
    Stretches stretches_;
};

}  // namespace player
