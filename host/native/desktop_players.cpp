// The runner's view of the simulated desktop: starts, changes, ends and asks
// the players. One at a time: it resets the one desktop when made.
#include "desktop.h"

#include <stdexcept>

namespace {

// Drives the one simulated desktop by player name. Changes to a named player go through the
// running lookup, which refuses one that has quit, while questions go through the known lookup, so
// the answers outlive the player. The constructor resets the desktop, attaches this object's trace
// and then remembers the generation. The destructor shuts the desktop down and detaches the trace
// only while that generation is still current; once it has moved on, it touches nothing.
class DesktopPlayers final : public Players {
public:
    DesktopPlayers()
    {
        sim::desktop().reset();
        sim::desktop().trace = &trace;
        generation_ = sim::desktop().generation;
    }
    ~DesktopPlayers() override
    {
        if (sim::desktop().generation != generation_) return;
        sim::desktop().shutdown();
        sim::desktop().trace = nullptr;
    }

    void start(const PlayerOptions &options) override
    {
        if (options.registrations < 0)
            throw std::runtime_error("registrations must not be negative");
        sim::desktop().start(options);
    }

    // An empty optional leaves its field as it is: a position of 5000 with no state moves the
    // player and keeps its state. The player must be running even when both are empty.
    void set(const std::string &name, std::optional<std::int64_t> position,
             std::optional<PlayerState> state) override
    {
        sim::PlayerRecord &p = running(name);
        if (position) p.position = *position;
        if (state) p.state = *state;
    }

    void quit(const std::string &name) override { sim::desktop().quit(running(name)); }

    void setFault(const std::string &name, PipeFault fault) override
    {
        sim::PlayerRecord &p = running(name);
        // Pipe faults are for mpv players alone and graph faults for the others, so a running
        // player is accepted by exactly one of setFault and setGraphFault.
        if (!p.options.mpv) throw std::runtime_error("player " + name + " has no pipe");
        p.fault = fault;
    }

    void setGraphFault(const std::string &name, GraphFault fault) override
    {
        sim::PlayerRecord &p = running(name);
        if (p.options.mpv) throw std::runtime_error("player " + name + " has no graph");
        sim::desktop().setGraphFault(p, fault);
    }

    void changeFile(const std::string &name, bool next) override
    {
        sim::desktop().changeFile(running(name), next);
    }

    void advance(const std::string &name, std::int64_t elapsed) override
    {
        sim::PlayerRecord &p = running(name);
        p.play(elapsed, p.options);
    }

    bool failNextEnumWindows(std::uint32_t code,
                             const std::optional<std::string> &systemText) override
    {
        // Good for one call: EnumWindows takes the code out as it fails, so with 5 the next walk
        // returns FALSE with last error 5 and the one after it runs normally. A text given here
        // stays in systemTexts and is found before the built-in wording.
        sim::desktop().enumWindowsFault = code;
        if (systemText) sim::desktop().systemTexts[code] = *systemText;
        return true;
    }

    std::int64_t position(const std::string &name) override { return known(name).position; }
    PlayerState state(const std::string &name) override { return known(name).state; }
    double rate(const std::string &name) override { return known(name).rate; }
    std::vector<int> commands(const std::string &name) override { return known(name).commands; }
    std::vector<std::int64_t> seeks(const std::string &name) override { return known(name).seeks; }
    std::vector<std::string> mpvCommands(const std::string &name) override
    {
        return known(name).mpvCommands;
    }
    std::uint64_t clockMs() override { return sim::desktop().clockMs; }
    std::optional<int> refs(const std::string &name, bool) override
    {
        return sim::desktop().pluginReferences(known(name));
    }

    void shutdown() override { sim::desktop().shutdown(); }

private:
    int generation_ = 0;

    // Any player started, also one that has quit: what it received stays known.
    static sim::PlayerRecord &known(const std::string &name)
    {
        auto p = sim::desktop().find(name);
        if (!p) throw std::runtime_error("no player " + name);
        return *p;
    }

    static sim::PlayerRecord &running(const std::string &name)
    {
        // A quit player's record is still found by known, so the two failures keep separate
        // messages.
        sim::PlayerRecord &p = known(name);
        if (!p.alive) throw std::runtime_error("player " + name + " has quit");
        return p;
    }
};

}  // namespace

std::unique_ptr<Players> makePlayers() { return std::make_unique<DesktopPlayers>(); }
