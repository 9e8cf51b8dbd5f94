// Every command of the scenario language in one table: its name, what kind of
// step it is, the block it reads, and the runner's handlers. The parser knows
// the names from it and the runner dispatches by it.
#pragma once

#include "scenario_parser.h"

#include <string_view>

class ScenarioRunner;

struct CommandEntry {
    enum class Kind {
        Scene,        // sets up the editors, the players or the answers
        Action,       // calls the plugin, with the records cleared first and checked after
        Expectation,  // named "expect <what>"
    };
    enum class Block { None, Text, Steps };  // Text: lines up to `end`; Steps: dialog steps

    std::string_view name;
    Kind kind;
    Block block;
    void (ScenarioRunner::*run)(const ScenarioCommand &);
    // An action's handler on FAR 3, whose entry points differ; null elsewhere.
    void (ScenarioRunner::*run3)(const ScenarioCommand &) = nullptr;
};

// The command of that name ("expect line" for an expectation), or null.
const CommandEntry *findCommand(std::string_view name);
