// Scenario files read into commands: words, strings with their escapes,
// key=value options, and the text and dialog blocks.
#pragma once

#include "far_host.h"
#include "plugin_binding.h"

#include <optional>

#include <stdexcept>
#include <string>
#include <vector>

// An error in the scenario file itself, at a line (0 until the runner places it).
struct ScenarioError : std::runtime_error {
    explicit ScenarioError(const std::string &what, int line = 0)
        : std::runtime_error(what), line(line)
    {
    }
    int line;
};

// One word or string of a command line; `key=value` and `key="value"` carry
// their key apart.
struct Token {
    std::string key;
    std::string text;
    bool hasKey = false;
    bool quoted = false;
};

struct ScenarioCommand {
    int line = 0;
    std::string name;  // "expect" commands are named "expect line", ...
    std::vector<Token> args;
    std::vector<std::string> block;  // text ... end, expect text ... end
    std::vector<DialogStep> steps;   // dialog ... end
};

struct Scenario {
    std::string path;
    std::vector<ScenarioCommand> commands;
    bool onlyNative = false;
    // `only far1 "why"`, `only far3 "why"`: the file is about one generation's interface.
    std::optional<FarGeneration> onlyGeneration;
    std::string onlyReason;
};

// Splits one line into tokens; throws ScenarioError (without a line).
std::vector<Token> tokenize(const std::string &line);

Scenario parseScenario(const std::string &path, const std::string &contents);
// Reads and parses the file; an unreadable file is an error at line 0.
Scenario readScenario(const std::string &path);
