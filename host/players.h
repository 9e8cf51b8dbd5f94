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
enum class PipeFault { None, Slow, Events, Malformed, Close };

struct PlayerOptions {
    std::string name;
    std::string title;  // the runner sets it to name when the scenario gives none
    std::int64_t position = 0;
    PlayerState state = PlayerState::Paused;
    std::string className = "MediaPlayerClassicW";
    // %08x, %07x and %09x stand for the process id in that many hex digits.
    std::string display = "FilterGraph 1 pid %08x (MPC)";
    int registrations = 1;
    bool object = true;  // false: registered, but GetObject gives nothing
    PlayerInterfaces interfaces = PlayerInterfaces::Both;
    bool window = true;  // false: no main window
    // kind=mpv: no graph and no window, but the JSON IPC on \\.\pipe\<pipe>,
    // with title as its media title. Stopped stands for no file open (idle).
    bool mpv = false;
    std::string pipe = "mpvsocket";
    PipeFault fault = PipeFault::None;
    bool embeddedSubtitles = false;  // sub-reload is refused, as for a track inside the video
    bool pipeRefused = false;        // the pipe refuses the plugin, as mpv's refuses another user
};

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
    // Makes the next EnumWindows fail with code, for which the system then says
    // systemText (UTF-8) where one is given; false where the build cannot.
    virtual bool failNextEnumWindows(std::uint32_t code,
                                     const std::optional<std::string> &systemText) = 0;

    virtual std::int64_t position(const std::string &name) = 0;
    virtual PlayerState state(const std::string &name) = 0;
    virtual std::vector<int> commands(const std::string &name) = 0;
    virtual std::vector<std::int64_t> seeks(const std::string &name) = 0;
    // The commands an mpv player was sent, by name, other than get_property.
    virtual std::vector<std::string> mpvCommands(const std::string &name) = 0;
    // References the plugin holds on the player's graph; nullopt where the
    // build cannot count them (the expectation is then skipped).
    virtual std::optional<int> refs(const std::string &name) = 0;

    // Ends every player (the end of a scenario).
    virtual void shutdown() = 0;

    // When set, the player calls this build can see are described here (the
    // runner's --trace); under Wine they happen in the players' own processes.
    std::function<void(const std::string &)> trace;
};

// The build's own implementation.
std::unique_ptr<Players> makePlayers();
