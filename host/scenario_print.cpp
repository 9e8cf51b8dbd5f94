// The runner's print commands, which show the state to a person watching a
// demonstration run: a step in words, the script, its changed lines, a player.
#include "scenario_runner.h"

#include "scenario_values.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// What Media Player Classic's window commands do, as its menus name them.
const char *commandName(int command)
{
    switch (command) {
    case 889: return "play/pause";
    case 890: return "stop";
    case 891: return "frame forward";
    case 892: return "frame back";
    case 2302: return "reload subtitles";
    default: return nullptr;
    }
}

std::string commandList(const std::vector<int> &commands)
{
    std::string list;
    for (int command : commands) {
        if (!list.empty()) list += ", ";
        list += std::to_string(command);
        if (const char *name = commandName(command)) list += std::string(" (") + name + ")";
    }
    return list.empty() ? "none" : list;
}

// Prints the lines that differ, as "-" before and "+" after, numbered from 1
// as the editor's status line shows them. The common head and tail are set aside first,
// so the quadratic match only sees the changed middle.
void printDiff(const std::vector<std::string> &before, const std::vector<std::string> &after)
{
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const std::size_t n = before.size() - head - tail, m = after.size() - head - tail;
    // common[i][j]: the longest common run of before[head+i..] and after[head+j..].
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = before[head + i] == after[head + j]
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);
    if (n == 0 && m == 0) std::printf("    (no line changed)\n");
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && before[head + i] == after[head + j]) {
            ++i, ++j;
        } else if (j == m || (i < n && common[i + 1][j] >= common[i][j + 1])) {
            std::printf("    -%4zu  %s\n", head + i + 1, before[head + i].c_str());
            ++i;
        } else {
            std::printf("    +%4zu  %s\n", head + j + 1, after[head + j].c_str());
            ++j;
        }
    }
}

}  // namespace

// Shows the state for a person watching a demonstration; it checks nothing.
void ScenarioRunner::print(const ScenarioCommand &c)
{
    wantArgs(c, 1, 2);
    const std::string what = c.args[0].quoted ? std::string() : word(c.args[0]);
    if (c.args[0].quoted && c.args.size() == 1) {
        std::printf("%s\n", stringValue(c.args[0]).c_str());
    } else if (what == "text" && c.args.size() == 1) {
        for (const std::string &line : editor().texts()) std::printf("    %s\n", line.c_str());
    } else if (what == "diff" && c.args.size() == 1) {
        EditorModel &ed = editor();
        if (ed.fileName.empty())
            throw ScenarioError("`print diff` needs an editor loaded with `file`");
        // The lines `file` loaded, split as the editor split them.
        EditorModel loaded(0);
        loaded.loadBytes(readFile(ed.fileName));
        printDiff(loaded.texts(), ed.texts());
    } else if (what == "player" && c.args.size() == 2) {
        const std::string name = word(c.args[1]);
        static const char *const stateNames[] = {"stopped", "paused", "running"};
        std::string seeks;
        for (std::int64_t seek : players_->seeks(name)) {
            if (!seeks.empty()) seeks += ", ";
            seeks += formatTimeValue(seek);
        }
        std::printf("    player %s: position %s, %s\n", name.c_str(),
                    formatTimeValue(players_->position(name)).c_str(),
                    stateNames[static_cast<int>(players_->state(name))]);
        std::printf("    window commands received: %s\n",
                    commandList(players_->commands(name)).c_str());
        std::printf("    seeks received: %s\n", seeks.empty() ? "none" : seeks.c_str());
    } else {
        throw ScenarioError("`print` takes a quoted text, text, diff, or player and a name");
    }
    std::fflush(stdout);
}
