// Runs one parsed scenario against the plugin's entry points: the scene, the
// actions, the queued answers and the expectations.
#pragma once

#include "far_host.h"
#include "plugin_binding.h"
#include "players.h"
#include "scenario_parser.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct RunnerOptions {
    std::string languageFile;  // empty: the host's default
    bool trace = false;
};

class ScenarioRunner {
public:
    ScenarioRunner(const Scenario &scenario, const PluginEntryPoints &plugin, const RunnerOptions &options);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner &) = delete;
    ScenarioRunner &operator=(const ScenarioRunner &) = delete;

    // The verdict of the whole file; players are shut down before it returns.
    Verdict run();

private:
    void execute(const ScenarioCommand &command);
    void scene(const ScenarioCommand &command);
    void answer(const ScenarioCommand &command);
    void action(const ScenarioCommand &command);
    void playerCommand(const ScenarioCommand &command);
    void print(const ScenarioCommand &command);
    void expect(const ScenarioCommand &command);
    void expectPlayer(const ScenarioCommand &command);
    void expectMenu(const ScenarioCommand &command);
    void expectDialog(const ScenarioCommand &command);
    void expectInput(const ScenarioCommand &command);
    void expectMessage(const ScenarioCommand &command);

    void startup();
    void finish();
    // FAR 3's side of the actions (scenario_runner_far3.cpp).
    bool far3() const { return plugin_.generation == FarGeneration::Far3; }
    void startup3();
    void action3(const ScenarioCommand &command);
    void exit3();
    // The focus events FAR 3 sends when the current editor changes (after startup).
    void focusChanged(int before);
    int sendEditorEvent3(int event, int editorId, void *param);
    void tick(const ScenarioCommand &command);
    // One period of the plugin's clock, then FAR delivers what it asked; how many.
    int tickOnce();
    // FAR 3 checks after each action: no undo group left open, no dialog left unfreed.
    void checkFar3Leftovers();
    // The answers the last action left unused fail the file at their line.
    void checkAnswers(int actionLine);
    EditorModel &editor();
    const std::string &message(const Token &reference);
    std::string scenarioDir() const;

    const Scenario &scenario_;
    PluginEntryPoints plugin_;
    RunnerOptions options_;
    FarHost host_;
    std::unique_ptr<Players> players_;
    bool started_ = false, exited_ = false;
    std::string eol_ = "\r\n";
    GUID pluginGuid_{};
    std::optional<long long> result_;  // the last action's value, if it had one
    // Scenario lines of the answers still queued, oldest first.
    std::deque<int> menuLines_, inputLines_, dialogLines_;
    std::vector<std::filesystem::path> tempFiles_;
};

// Fails an expectation: "expected ..., seen ...".
[[noreturn]] void expected(const std::string &what, const std::string &seen);

// A key or mouse event as the console gives it to FAR (the scenario's `key` and `mouse`).
INPUT_RECORD keyEvent(const std::vector<Token> &args);
INPUT_RECORD mouseEvent(const std::vector<Token> &args);
