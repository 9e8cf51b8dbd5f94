// Runs one parsed scenario against the plugin's entry points: the scene, the
// actions, the queued answers and the expectations.
#pragma once

#include "far_host.h"
#include "plugin_binding.h"
#include "players.h"
#include "scenario_commands.h"
#include "scenario_parser.h"
#include "settings_stores.h"
#include "strict_reader.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct RunnerOptions {
    std::string languageFile;  // empty: the host's default
    bool trace = false;
};

class ScenarioRunner {
public:
    ScenarioRunner(const Scenario &scenario, const PluginEntryPoints &plugin,
                   const RunnerOptions &options);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner &) = delete;
    ScenarioRunner &operator=(const ScenarioRunner &) = delete;

    // The verdict of the whole file; players are shut down before it returns.
    Verdict run();

private:
    friend const CommandEntry *findCommand(std::string_view name);

    void execute(const ScenarioCommand &command);
    // The handlers of the commands' table (scenario_commands.cpp).
    void readWithTheFile(const ScenarioCommand &command);
    void sceneEditor(const ScenarioCommand &command);
    void sceneSwitch(const ScenarioCommand &command);
    void sceneText(const ScenarioCommand &command);
    void sceneFile(const ScenarioCommand &command);
    void sceneEol(const ScenarioCommand &command);
    void sceneCodePage(const ScenarioCommand &command);
    void sceneWindow(const ScenarioCommand &command);
    void sceneCursor(const ScenarioCommand &command);
    void sceneTopOrLeft(const ScenarioCommand &command);
    void sceneOvertype(const ScenarioCommand &command);
    void sceneLock(const ScenarioCommand &command);
    void sceneSelect(const ScenarioCommand &command);
    void sceneHost(const ScenarioCommand &command);
    // The programs the plugin runs, and the files around them (scenario_tools.cpp).
    void sceneTools(const ScenarioCommand &command);
    void sceneCopy(const ScenarioCommand &command);
    void sceneConsole(const ScenarioCommand &command);
    void expectContents(const ScenarioCommand &command);
    void sceneBehind(const ScenarioCommand &command);  // setline, addline, delline
    // The lines were replaced whole (text, file): reported as FAR reports a change.
    void reportReplaced(EditorModel &editor, int before);
    void playerCommand(const ScenarioCommand &command);  // player and set
    void playerQuit(const ScenarioCommand &command);
    void playerAdvance(const ScenarioCommand &command);
    void playerChangeFile(const ScenarioCommand &command);  // nextfile and closefile
    void playerFault(const ScenarioCommand &command);
    void print(const ScenarioCommand &command);
    void answerMenu(const ScenarioCommand &command);
    void answerInput(const ScenarioCommand &command);
    void answerDialog(const ScenarioCommand &command);
    void actionStartup(const ScenarioCommand &command);
    void actionOpen(const ScenarioCommand &command);
    void actionInput(const ScenarioCommand &command);  // key and mouse
    void actionEvent(const ScenarioCommand &command);
    void actionClose(const ScenarioCommand &command);
    void actionExit(const ScenarioCommand &command);
    void actionTick(const ScenarioCommand &command);  // FAR 3 only
    void actionCall(const ScenarioCommand &command);  // scenario_macro.cpp
    // The stores of settings that outlast FAR, and FAR's restart (scenario_settings.cpp).
    void actionConfigure(const ScenarioCommand &command);
    void actionConfigure3(const ScenarioCommand &command);
    void sceneRestart(const ScenarioCommand &command);
    void sceneStore(const ScenarioCommand &command);
    void expectStore(const ScenarioCommand &command);
    std::string far1SettingsKey() const;  // the plugin's key under FAR 1.7x's RootKey
    void checkOpenKeys();
    void expectText(const ScenarioCommand &command);
    void expectLine(const ScenarioCommand &command);
    void expectEol(const ScenarioCommand &command);
    void expectCount(const ScenarioCommand &command);  // lines, tabpos, top, left, saved
    void expectCursor(const ScenarioCommand &command);
    void expectOvertype(const ScenarioCommand &command);
    void expectFile(const ScenarioCommand &command);
    void expectWrites(const ScenarioCommand &command);
    void expectRedraws(const ScenarioCommand &command);
    void expectUndo(const ScenarioCommand &command);  // FAR 3 only
    void expectCalls(const ScenarioCommand &command);
    void expectResult(const ScenarioCommand &command);
    void expectError(const ScenarioCommand &command);  // error and noerror
    void expectMenus(const ScenarioCommand &command);
    void expectMenu(const ScenarioCommand &command);
    void expectItem(const ScenarioCommand &command);
    void expectDialogs(const ScenarioCommand &command);
    void expectDialog(const ScenarioCommand &command);
    void expectDialogItem(const ScenarioCommand &command);
    void expectInputs(const ScenarioCommand &command);
    void expectInput(const ScenarioCommand &command);
    void expectPlayer(const ScenarioCommand &command);
    void expectMessage(const ScenarioCommand &command);
    void expectMessages(const ScenarioCommand &command);
    void expectTook(const ScenarioCommand &command);
    void sceneWait(const ScenarioCommand &command);

    // An action's frame: the plugin started, the records cleared before it,
    // the host's failures and the unused answers checked after it.
    void runAction(const ScenarioCommand &command,
                   void (ScenarioRunner::*run)(const ScenarioCommand &));
    void startup();
    void finish();
    // FAR 3's side of the actions (scenario_runner_far3.cpp).
    bool far3() const { return plugin_.generation == FarGeneration::Far3; }
    void startup3();
    void actionOpen3(const ScenarioCommand &command);
    void actionInput3(const ScenarioCommand &command);  // key and mouse
    void actionEvent3(const ScenarioCommand &command);
    void actionClose3(const ScenarioCommand &command);
    void actionExit3(const ScenarioCommand &command);
    void actionTick3(const ScenarioCommand &command);
    void actionCall3(const ScenarioCommand &command);
    void exit3();
    // The focus events FAR 3 sends when the current editor changes (after startup),
    // from the id currentEditorId gave before the change.
    int currentEditorId();  // -1: none open
    void focusChanged(int before);
    int sendEditorEvent3(int event, int editorId, void *param);
    // One period of the plugin's clock, then FAR delivers what it asked; how many.
    int tickOnce();
    // FAR 3 checks after each action: no undo group left open, no dialog left unfreed.
    void checkFar3Leftovers();
    // After an action that wrote lines: every editor read as a strict player
    // reads it, failing the file at the action for a fault the scene did not
    // already hold (scenario_strict.cpp).
    void checkStrictReading(int actionLine);
    void noteGivenLines();  // the current editor's lines, just set by the scene
    // The answers the last action left unused fail the file at their line.
    void checkAnswers(int actionLine);
    EditorModel &editor();
    const std::string &message(const Token &reference);
    // A quoted token's own text, or the message #N an unquoted one names.
    const std::string &textOrMessage(const Token &token);
    std::string scenarioDir() const;
    // A path the scenario gives, made absolute from the scenario's folder.
    std::string scenarioPath(const std::string &relative) const;
    // text with each {dir} made the folder of the current editor's file, as
    // the plugin was told its name, with its last separator, each {temp}
    // this run's own temporary folder, and each {tools} the folder of the
    // stand-in for FFmpeg's tools, both with their separators.
    std::string withEditorFolder(std::string text);
    std::string temporaryFolder();  // made at its first use, removed with its files at the end
    static std::string standinFolder();
    // PATH and the stand-in's mode as they were before `tools` changed them.
    void restoreTools();
    static std::string readFile(const std::filesystem::path &path);

    const Scenario &scenario_;
    PluginEntryPoints plugin_;
    RunnerOptions options_;
    FarHost host_;
    std::unique_ptr<Players> players_;
    std::set<std::string> mpvPlayers_;  // the players started with kind=mpv, by name
    std::unique_ptr<Registry> registry_;  // FAR 1.7x's store, kept across a restart
    bool started_ = false, exited_ = false;
    std::string eol_ = "\r\n";
    GUID pluginGuid_{};
    std::optional<long long> result_;  // the last action's value, if it had one
    std::uint64_t tookMs_ = 0;         // how long the last action ran, on the players' clock
    // Scenario lines of the answers still queued, oldest first.
    std::deque<int> menuLines_, inputLines_, dialogLines_;
    std::vector<std::filesystem::path> tempFiles_;
    std::filesystem::path tempFolder_;
    std::optional<std::optional<std::string>> savedPath_;  // set once `tools` changed PATH
    std::string escapeAfter_;  // `console esc after`: the text a box must show first
    GivenFields givenFields_;
};

// Fails an expectation: "expected ..., seen ...".
[[noreturn]] void expected(const std::string &what, const std::string &seen);

// A key or mouse event as the console gives it to FAR (the scenario's `key` and `mouse`).
INPUT_RECORD keyEvent(const std::vector<Token> &args);
INPUT_RECORD mouseEvent(const std::vector<Token> &args);
