// The players a scenario starts: simulated in the native build, real
// fakeplayer.exe processes under Wine. The runner reaches them only through this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class PlayerState { Stopped, Paused, Running };

enum class PlayerInterfaces { Both, Seeking, Control, None };

// How an mpv stand-in misbehaves on its pipe, from the next request on: it
// answers after the plugin's bound, sends events between its answers (in small
// pieces), sends a line that is not JSON, or closes the pipe halfway through an answer.
// Stuck: accepts and never reads (a zero buffer, so no write completes);
// Flood: sends events without end and answers nothing; Silent: reads and never answers.
enum class PipeFault { None, Slow, Events, Malformed, Close, Stuck, Flood, Silent };
// How a graph player's graph misbehaves. Hang: a filter is stuck, so the
// graph's state and position calls (IMediaControl, IMediaSeeking) come back
// only after kGraphHangMs, while COM's reference counting and the graph's
// other interfaces still answer, as a graph served from the multithreaded
// apartment does (a hung call holds only the thread it came on).
enum class GraphFault { None, Hang };
inline constexpr std::uint64_t kGraphHangMs = 30000;
// What a player does at the end of its stream (EC_COMPLETE): a single file
// with the default settings pauses where it is; other settings rewind, or loop.
enum class StreamEnd { Pause, Rewind, Loop };

struct PlayerOptions {
    std::string name;
    std::string title;  // the runner sets it to name when the scenario gives none
    std::int64_t position = 0;
    PlayerState state = PlayerState::Paused;
    std::string className = "MediaPlayerClassicW";
    // %08x, %07x and %09x stand for the process id in that many hex digits;
    // %g and %G for the graph's address in 8 and 16, which differs from one graph
    // of the process to the next, as the players' own names do.
    std::string display = "FilterGraph %g pid %08x (MPC)";
    int registrations = 1;
    bool object = true;  // false: registered, but GetObject gives nothing
    PlayerInterfaces interfaces = PlayerInterfaces::Both;
    bool window = true;  // false: no main window
    // kind=mpv: no graph and no window, but the JSON IPC on \\.\pipe\<pipe>,
    // with title as its media title. Stopped stands for no file open (idle).
    bool mpv = false;
    std::string pipe = "mpvsocket";
    PipeFault fault = PipeFault::None;
    GraphFault graphFault = GraphFault::None;  // a graph player's
    bool embeddedSubtitles = false;  // sub-reload is refused, as for a track inside the video
    bool pipeRefused = false;        // the pipe refuses the plugin, as mpv's refuses another user
    // The pipe's name opens a handle that is no pipe (a file, GetFileType says
    // FILE_TYPE_DISK), as a name another program redirects would.
    bool notAPipe = false;
    // What IBasicVideo::get_AvgTimePerFrame reports, in 100 ns units; none: it fails,
    // as it does with some video renderers.
    std::optional<std::int64_t> frameDuration;
    // The rates IMediaSeeking::SetRate takes; empty: any positive rate.
    std::vector<double> rates;
    std::int64_t duration = 10LL * 3600 * 10000000;  // the file's length
    StreamEnd atEnd = StreamEnd::Pause;
    // Seek preview on: for each file the process also registers a graph for
    // the preview, with no audio renderer, before its main one.
    bool preview = false;
    // Under Windows only: the graph plays on the wall clock, not by advance (a
    // measurement with the plugin's real clock thread, tests/bench).
    bool wallClock = false;
    // The video file it has open (UTF-8), as its graph's source filter or mpv's
    // path property names it; empty: the graph has no source filter, and mpv
    // names a file of its own in its working directory.
    std::string video;
    // kind=mpv: its working directory, where a relative path is taken from.
    std::string workingDirectory;
};

// A player's playback as its clock moves it: both builds' players share it.
struct Playback {
    std::int64_t position = 0;
    PlayerState state = PlayerState::Paused;
    double rate = 1.0;
    std::int64_t stop = -1;  // a stop position a client set; -1: the file's end
    bool ended = false;      // the stream ended: the next run starts from 0

    // elapsed (100 ns) of wall time pass. Reaching the stop position or the
    // file's end is the end of the stream, which the player meets as its
    // options say, and marks the stream ended.
    void play(std::int64_t elapsed, const PlayerOptions &options)
    {
        if (state != PlayerState::Running) return;
        position += static_cast<std::int64_t>(static_cast<double>(elapsed) * rate + 0.5);
        const std::int64_t end = stop >= 0 && stop < options.duration ? stop : options.duration;
        if (position < end) return;
        ended = true;
        switch (options.atEnd) {
        case StreamEnd::Pause:
            position = end;
            state = PlayerState::Paused;
            break;
        case StreamEnd::Rewind:
            position = 0;
            state = PlayerState::Stopped;
            break;
        case StreamEnd::Loop:
            position = 0;
            ended = false;
            break;
        }
    }

    // IMediaControl::Run: an ended stream starts again from 0.
    void run()
    {
        if (ended) position = 0;
        ended = false;
        state = PlayerState::Running;
    }
};

// The address %g (8 digits) or %G (16) stands for in a display name: the
// graph's, one apart for each graph of the process (index from 0).
inline std::string graphAddress(bool wide, int index)
{
    const unsigned long long address =
        (wide ? 0x000001B5E7D8A4C0ull : 0x02B5E7D8ull) + 0x40ull * static_cast<unsigned>(index);
    static const char digits[] = "0123456789ABCDEF";
    std::string out(wide ? 16 : 8, '0');
    for (std::size_t i = out.size(); i-- > 0;)
        out[i] = digits[(address >> (4 * (out.size() - 1 - i))) & 0xf];
    return out;
}

// The players people run, as a scenario names them (`kind=`): the old Media
// Player Classic, MPC-HC and MPC-BE differ in their window class and in how
// their graph's display name ends.
enum class PlayerKind { Classic, Hc, Be };

// Gives options the window class and display name of that kind, the graph's
// address written in addressDigits hex digits (8 on 32-bit builds, 16 on 64-bit).
void applyPlayerKind(PlayerOptions &options, PlayerKind kind, int addressDigits);

class Players {
public:
    virtual ~Players() = default;

    // Each throws std::runtime_error with a readable text when it cannot act
    // (an unknown name, a player that would not start).
    virtual void start(const PlayerOptions &options) = 0;
    virtual void set(const std::string &name, std::optional<std::int64_t> position,
                     std::optional<PlayerState> state) = 0;
    virtual void quit(const std::string &name) = 0;
    // An mpv player's pipe starts misbehaving (or stops: PipeFault::None).
    virtual void setFault(const std::string &name, PipeFault fault) = 0;
    // A graph player's graph starts hanging (or stops: GraphFault::None, which
    // also lets every call still hanging come back at once).
    virtual void setGraphFault(const std::string &name, GraphFault fault) = 0;
    // The player opens another file (next: its graphs are revoked and new ones
    // registered) or closes its file (its graphs are revoked); the graphs the
    // plugin still holds then fail their calls, as a closed graph's proxy does.
    virtual void changeFile(const std::string &name, bool next) = 0;
    // The player's clock runs for elapsed (100 ns): a running player plays on at its rate.
    virtual void advance(const std::string &name, std::int64_t elapsed) = 0;
    // Makes the next EnumWindows fail with code, for which the system then says
    // systemText (UTF-8) where one is given; false where the build cannot.
    virtual bool failNextEnumWindows(std::uint32_t code,
                                     const std::optional<std::string> &systemText) = 0;

    virtual std::int64_t position(const std::string &name) = 0;
    virtual PlayerState state(const std::string &name) = 0;
    virtual double rate(const std::string &name) = 0;
    virtual std::vector<int> commands(const std::string &name) = 0;
    virtual std::vector<std::int64_t> seeks(const std::string &name) = 0;
    // The commands an mpv player was sent, by name, other than get_property.
    virtual std::vector<std::string> mpvCommands(const std::string &name) = 0;
    // References the plugin holds on the player's graph; nullopt where the
    // build cannot count them (the expectation is then skipped). noneWanted:
    // where releases reach the player from the plugin's other threads, one on
    // its way is waited for, briefly.
    virtual std::optional<int> refs(const std::string &name, bool noneWanted) = 0;
    // False where refs() tells only whether the plugin holds any: under Windows
    // COM's proxies keep the plugin's own AddRef and Release to themselves, and
    // a count above 0 stands for "some".
    virtual bool refsExact() const { return true; }
    // The host's clock in milliseconds: natively the desktop's, which only the
    // plugin's waits move; under Windows the wall clock.
    virtual std::uint64_t clockMs() = 0;

    // Ends every player (the end of a scenario).
    virtual void shutdown() = 0;

    // When set, the player calls this build can see are described here (the
    // runner's --trace); under Wine they happen in the players' own processes.
    std::function<void(const std::string &)> trace;
};

// The build's own implementation.
std::unique_ptr<Players> makePlayers();
