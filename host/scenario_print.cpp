// The runner's print commands, which show the state to a person watching a
// demonstration run.
#include "scenario_runner.h"

#include "scenario_values.h"

#include <cstdint>
#include <cstdio>

// Shows the state for a person watching a demonstration; it checks nothing.
void ScenarioRunner::print(const ScenarioCommand &c)
{
    wantArgs(c, 1, 2);
    const std::string what = word(c.args[0]);
    if (what == "text" && c.args.size() == 1) {
        for (const std::string &line : editor().texts()) std::printf("    %s\n", line.c_str());
    } else if (what == "player" && c.args.size() == 2) {
        const std::string name = word(c.args[1]);
        static const char *const stateNames[] = {"stopped", "paused", "running"};
        std::string commands, seeks;
        for (int command : players_->commands(name)) {
            if (!commands.empty()) commands += ',';
            commands += std::to_string(command);
        }
        for (std::int64_t seek : players_->seeks(name)) {
            if (!seeks.empty()) seeks += ',';
            seeks += formatTimeValue(seek);
        }
        std::printf("    player %s: position %s, %s, window commands [%s], seeks [%s]\n",
                    name.c_str(), formatTimeValue(players_->position(name)).c_str(),
                    stateNames[static_cast<int>(players_->state(name))], commands.c_str(),
                    seeks.c_str());
    } else {
        throw ScenarioError("`print` takes text, or player and a name");
    }
    std::fflush(stdout);
}
