// The two mpvs the peer tests drive the product's mpv player against: a real
// mpv over its Unix socket, and the stand-ins' simulated mpv in process. Both
// are reached through the product's own byte link, so every check runs the
// product's JSON client and player the same way over each.
#pragma once

#include "mpv_peer.h"
#include "player/json_lines.h"
#include "players.h"

#include <memory>
#include <string>
#include <vector>

namespace peers {

// A client connection to a Unix socket, read without waiting.
class UnixSocketLink final : public jsonlines::ByteLink {
public:
    // Connects, trying for up to waitMs while the server starts; null when it never listens.
    static std::unique_ptr<UnixSocketLink> connect(const std::string &path, int waitMs);
    ~UnixSocketLink() override;
    UnixSocketLink(const UnixSocketLink &) = delete;
    UnixSocketLink &operator=(const UnixSocketLink &) = delete;

    bool write(std::string_view bytes) override;
    Read readAvailable(std::string &into) override;
    std::uint64_t milliseconds() override;
    void pause() override;

private:
    explicit UnixSocketLink(int fd) : fd_(fd) {}
    int fd_;
};

// The simulated mpv behind any number of in-process connections: each line a
// connection sends is answered as the stand-in players answer it, its events
// go to every connection, as mpv's do, and its clock plays a millisecond each
// time a reader pauses.
class SimulatedMpv {
public:
    explicit SimulatedMpv(PlayerOptions options);
    std::unique_ptr<jsonlines::ByteLink> connect();
    // SIGSTOP: it takes requests and answers none. Killed: every connection closes.
    void stop() { stopped_ = true; }
    void kill() { killed_ = true; }

    const PlayerOptions &options() const { return options_; }

private:
    class Link;
    friend class Link;
    void serve(Link &from, const std::string &line);
    void tick();

    PlayerOptions options_;
    mpvpeer::State state_;
    std::vector<Link *> links_;
    std::uint64_t now_ = 0;
    bool stopped_ = false, killed_ = false;
};

}  // namespace peers
