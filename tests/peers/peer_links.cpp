/*
 * Gives a caller two interchangeable byte links, one over a Unix stream socket in real time and
 * one in process. On the simulated side a write is answered at once: complete lines go to serve,
 * which fills the links' output buffers, and readAvailable drains them later. Simulated links
 * share one playback state, clock and pair of flags through a reference, so the SimulatedMpv must
 * outlive them.
 */
#include "peer_links.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace peers {

std::unique_ptr<UnixSocketLink> UnixSocketLink::connect(const std::string &path, int waitMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, because the copy below also takes the terminating
    // zero.
    if (path.size() >= sizeof address.sun_path) return nullptr;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Waiting is counted in 10 ms sleeps, not measured. With waitMs 20 it tries at 0, 10 and 20;
    // with 0 it still tries once.
    for (int waited = 0; waited <= waitMs; waited += 10) {
        // Each attempt gets a new socket, since POSIX leaves a socket's state unspecified after a
        // failed connect.
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return nullptr;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return std::unique_ptr<UnixSocketLink>(new UnixSocketLink(fd));
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return nullptr;
}

UnixSocketLink::~UnixSocketLink() { close(fd_); }

bool UnixSocketLink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // send may take only part: if 4 of 10 bytes go, the loop sends the other 6. MSG_NOSIGNAL
        // turns a closed peer into an error here instead of a SIGPIPE that ends the process.
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

jsonlines::ByteLink::Read UnixSocketLink::readAvailable(std::string &into)
{
    char buffer[4096];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
        return Read::Data;
    }
    // An interrupted call counts as no data yet. Zero bytes, the peer's orderly close, falls
    // through to Closed along with other errors.
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return Read::Nothing;
    return Read::Closed;
}

std::uint64_t UnixSocketLink::milliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void UnixSocketLink::pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

class SimulatedMpv::Link final : public jsonlines::ByteLink {
public:
    explicit Link(SimulatedMpv &mpv) : mpv_(mpv) { mpv_.links_.push_back(this); }
    ~Link() override { std::erase(mpv_.links_, this); }

    bool write(std::string_view bytes) override
    {
        if (mpv_.killed_) return false;
        input_.append(bytes);
        // An unfinished line stays in input_ for the next write: "a\nb" serves "a" and keeps "b".
        // While stopped, lines are still consumed, so they are dropped rather than queued.
        for (std::size_t end; (end = input_.find('\n')) != std::string::npos;) {
            const std::string line = input_.substr(0, end);
            input_.erase(0, end + 1);
            if (!mpv_.stopped_) mpv_.serve(*this, line);
        }
        return true;
    }
    Read readAvailable(std::string &into) override
    {
        // Tested before the buffer, so output not yet read is lost once killed.
        if (mpv_.killed_) return Read::Closed;
        if (output.empty()) return Read::Nothing;
        into += output;
        output.clear();
        return Read::Data;
    }
    std::uint64_t milliseconds() override { return mpv_.now_; }
    void pause() override { mpv_.tick(); }

    std::string output;

private:
    SimulatedMpv &mpv_;
    std::string input_;
};

SimulatedMpv::SimulatedMpv(PlayerOptions options) : options_(std::move(options))
{
    options_.mpv = true;
    state_.position = options_.position;
    state_.state = options_.state;
}

std::unique_ptr<jsonlines::ByteLink> SimulatedMpv::connect()
{
    return std::make_unique<Link>(*this);
}

void SimulatedMpv::serve(Link &from, const std::string &line)
{
    const mpvpeer::Answer answer = mpvpeer::answer(line, options_, state_);
    // Joining the pieces first lets a line split across several of them be routed whole.
    std::string bytes;
    for (const std::string &piece : answer.pieces) bytes += piece;
    // Events to every client, the answer to the one that asked.
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string one = bytes.substr(start, end - start + 1);
        if (one.find("\"event\"") != std::string::npos)
            for (Link *link : links_) link->output += one;
        else
            from.output += one;
    }
}

void SimulatedMpv::tick()
{
    ++now_;
    // Positions count 10000 units to the millisecond, while now_ counts whole milliseconds.
    constexpr std::int64_t kMillisecond = 10000;
    Playback clock;
    clock.position = state_.position;
    clock.state = state_.state;
    clock.rate = state_.rate;
    clock.ended = state_.ended;
    clock.play(kMillisecond, options_);
    state_.position = clock.position;
    state_.state = clock.state;
    state_.ended = clock.ended;
}

}  // namespace peers
