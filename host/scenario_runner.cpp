// The scenario runner: the scene, the queued answers and the actions.
#include "scenario_runner.h"

#include "console_keys.h"
#include "far3_editor.h"
#include "mpv_peer.h"
#include "scenario_values.h"
#include "unicode_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

// The mark goes into eol_, which sceneText hands to setLines, so it shapes the `text` blocks that
// follow and not the lines an editor already holds.
std::string eolMark(const Token &token)
{
    const std::string w = word(token);
    if (w == "crlf") return "\r\n";
    if (w == "lf") return "\n";
    if (w == "cr") return "\r";
    throw ScenarioError("expected crlf, lf or cr, not `" + w + "`");
}

// A name for a saved copy that no other run, here or in a parallel process, uses.
std::string copyName(const std::string &file)
{
    // The random number keeps parallel processes apart and the counter keeps apart the copies made
    // within one process. The file's own name stays last, so the copy keeps its extension.
    static std::random_device random;
    static unsigned counter = 0;
    return "cuewright-host-" + std::to_string(random()) + "-" + std::to_string(++counter) + "-" +
           file;
}

}  // namespace

[[noreturn]] void expected(const std::string &what, const std::string &seen)
{
    throw ScenarioError("expected " + what + ", seen " + seen);
}

ScenarioRunner::ScenarioRunner(const Scenario &scenario, const PluginEntryPoints &plugin,
                               const RunnerOptions &options)
    : scenario_(scenario), plugin_(plugin), options_(options)
{
    if (options_.trace)
        host_.trace = [](const std::string &line) { std::cout << "  " << line << '\n'; };
    registry_ = makeRegistry();
    host_.rootKey = registry_->rootKey();
}

// Cleans up with the error_code overloads, because a file that is missing or still held open must
// not throw out of a destructor. consolekeys::escapeWaiting is shared beyond this object, so it is
// cleared here rather than left set after the runner has gone.
ScenarioRunner::~ScenarioRunner()
{
    std::error_code ignored;
    for (const auto &path : tempFiles_) std::filesystem::remove(path, ignored);
    if (!tempFolder_.empty()) std::filesystem::remove_all(tempFolder_, ignored);
    restoreTools();
    consolekeys::escapeWaiting = nullptr;
}

// Runs the commands in order up to the first error, which becomes the verdict. A scenario meant
// for another build or generation returns as skipped before any player is made, so it needs no
// finish(). From the outer try onwards, passing and failing runs both go through finish().
Verdict ScenarioRunner::run()
{
    Verdict verdict;
    if (scenario_.onlyNative && !nativeBuild()) {
        verdict.kind = Verdict::Skipped;
        verdict.text = "only native";
        return verdict;
    }
    if (scenario_.onlyGeneration && *scenario_.onlyGeneration != plugin_.generation) {
        verdict.kind = Verdict::Skipped;
        verdict.text =
            std::string(*scenario_.onlyGeneration == FarGeneration::Far3 ? "FAR 3" : "FAR 1.7x") +
            " only: " + scenario_.onlyReason;
        return verdict;
    }
    try {
        // Made first, so that the player calls of every action can be traced.
        players_ = makePlayers();
        if (options_.trace) players_->trace = host_.trace;
        if (!options_.languageFile.empty()) {
            std::string error;
            if (!host_.loadLanguage(options_.languageFile, &error)) throw ScenarioError(error, 0);
        }
        for (const ScenarioCommand &command : scenario_.commands) {
            reportProgress(command.line);
            if (options_.trace)
                std::cout << scenario_.path << ":" << command.line << ": " << command.name << '\n';
            try {
                execute(command);
            } catch (const ScenarioError &e) {
                throw ScenarioError(e.what(), e.line ? e.line : command.line);
            } catch (const std::exception &e) {
                throw ScenarioError(e.what(), command.line);
            }
        }
        // Answers queued after the last action have nothing left to take them. The 0 says that no
        // action is being checked, which selects the other wording of the error.
        checkAnswers(0);
    } catch (const ScenarioError &e) {
        verdict.kind = Verdict::Failed;
        verdict.line = e.line;
        verdict.text = e.what();
    }
    // Stands after the catch, so that a failed scenario still gives the plugin its exit and ends
    // its players.
    finish();
    std::cout.flush();
    return verdict;
}

// Looks the command up in the table and calls its handler. Actions go through runAction, with run3
// or run chosen by the plugin's generation. Scene, answer and expect commands are called directly,
// so they leave the records, result and time of the last action in place for later expectations to
// read.
void ScenarioRunner::execute(const ScenarioCommand &c)
{
    const CommandEntry *entry = findCommand(c.name);
    if (!entry) throw ScenarioError("unknown command `" + c.name + "`");
    if (entry->kind == CommandEntry::Kind::Action)
        return runAction(c, far3() ? entry->run3 : entry->run);
    (this->*entry->run)(c);
}

// Besides giving the current editor, this is the check that one exists: some actions call it and
// drop the result, so that they stop before the plugin is called.
EditorModel &ScenarioRunner::editor()
{
    EditorModel *current = host_.currentEditor();
    if (!current) throw ScenarioError("no editor is open");
    return *current;
}

std::string ScenarioRunner::readFile(const std::filesystem::path &path)
{
    // Binary mode keeps the bytes as they are; text mode on Windows would turn CR LF into LF
    // before loadBytes could see the line endings.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError(path.string() + " cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ScenarioRunner::scenarioDir() const
{
    return std::filesystem::path(scenario_.path).parent_path().string();
}

void ScenarioRunner::readWithTheFile(const ScenarioCommand &) {}

void ScenarioRunner::sceneEditor(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    // Without an argument the id is -1, which passes over the check for an editor that is already
    // open.
    const int id = c.args.empty() ? -1 : intValue(c.args[0]);
    if (id != -1 && host_.editors().count(id))
        throw ScenarioError("editor " + std::to_string(id) + " is already open");
    // Taken before the host changes editors, because focusChanged is told which editor was current
    // until now. sceneSwitch keeps the same order.
    const int before = currentEditorId();
    host_.openEditor(id);
    focusChanged(before);
}

void ScenarioRunner::sceneSwitch(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    const int id = intValue(c.args[0]);
    if (!host_.editors().count(id)) throw ScenarioError("there is no editor " + std::to_string(id));
    const int before = currentEditorId();
    host_.switchTo(id);
    focusChanged(before);
}

// Replaces the whole text of the current editor with the block, repeated if asked: a block of 3
// lines with times=2 gives 6 lines, in the order 1 2 3 1 2 3.
void ScenarioRunner::sceneText(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    // `text times=N`: the block N times over, for a long script without a long file.
    std::size_t times = 1;
    if (!c.args.empty()) {
        if (!c.args[0].hasKey || c.args[0].key != "times" || intValue(c.args[0]) < 1)
            throw ScenarioError("`text` takes only times=N, N at least 1");
        times = static_cast<std::size_t>(intValue(c.args[0]));
    }
    std::vector<std::string> lines;
    lines.reserve(c.block.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        lines.insert(lines.end(), c.block.begin(), c.block.end());
    EditorModel &ed = editor();
    // The old line count must be read before setLines replaces the lines, since reportReplaced
    // passes it on to the host.
    const int before = static_cast<int>(ed.lines.size());
    ed.setLines(lines, eol_);
    noteGivenLines();
    reportReplaced(ed, before);
}

// Tells the host that the text was replaced without the plugin's doing. Before startup and after
// exit there is no plugin to hear of it, so nothing is reported. Only the 1.7x side is drawn at
// once here.
void ScenarioRunner::reportReplaced(EditorModel &ed, int before)
{
    if (!started_ || exited_) return;
    host_.replacedBehind(ed, before);
    if (!far3()) host_.draw(ed);
}

// One handler for three commands: addline inserts, delline removes, and the remaining name
// replaces a line. delline takes a line number, the others a line number and a text, and each may
// end with the word macro. That is why the optional word is looked for at index `fixed`, 1 or 2.
void ScenarioRunner::sceneBehind(const ScenarioCommand &c)
{
    const bool adding = c.name == "addline", removing = c.name == "delline";
    const std::size_t fixed = removing ? 1 : 2;
    wantArgs(c, fixed, fixed + 1);
    EditorModel &ed = editor();
    const int line = intValue(c.args[0]);
    const int count = static_cast<int>(ed.lines.size());
    // Inserting may also name the place after the last line. With 5 lines, addline accepts 0 to 5,
    // while removing and replacing accept 0 to 4.
    if (line < 0 || line > count - (adding ? 0 : 1))
        throw ScenarioError("line " + std::to_string(line) + " is not one of the editor's " +
                            std::to_string(count) + " lines");
    const bool macro = c.args.size() > fixed;
    if (macro && word(c.args[fixed]) != "macro")
        throw ScenarioError("expected macro, not `" + c.args[fixed].text + "`");
    host_.changeBehind(ed,
                       adding     ? FarHost::Behind::Insert
                       : removing ? FarHost::Behind::Remove
                                  : FarHost::Behind::Replace,
                       line, removing ? std::string() : stringValue(c.args[1]));
    noteGivenLines();  // the scene's own text, as a `text` gives it
    // FAR 1.7x draws right after the change, but not while a macro plays.
    if (!macro && started_ && !exited_ && !far3()) host_.draw(ed);
}

std::string ScenarioRunner::scenarioPath(const std::string &relative) const
{
    const std::filesystem::path path = std::filesystem::path(relative);
    // An absolute name, and a URL, are the player's as given.
    if (path.is_absolute() || relative.find("://") != std::string::npos) return relative;
    // As `file` names the editor's file, so that {dir} stands for the same folder.
    return std::filesystem::absolute(std::filesystem::path(scenarioDir()) / path).string();
}

// Fills in {dir}, {tools} and {temp}. Each folder is asked for only when its mark occurs in the
// text, so a text without marks needs neither an editor nor the run's folders.
std::string ScenarioRunner::withEditorFolder(std::string text)
{
    // A text without {dir} needs no editor (a message shown over the panels).
    if (text.find("{dir}") != std::string::npos) {
        const std::string &name = editor().fileName;
        // The folder keeps its closing separator, so {dir} is written directly before a name: for
        // the editor file C:\subs\a.srt, {dir}b.avi becomes C:\subs\b.avi. A file name without a
        // folder gives an empty string.
        const std::size_t folder = name.find_last_of("/\\");
        const std::string dir = folder == std::string::npos ? "" : name.substr(0, folder + 1);
        // The search goes on behind the inserted folder. Starting again at the same place would
        // loop forever if the folder's own name contained {dir}.
        for (std::size_t at = 0; (at = text.find("{dir}", at)) != std::string::npos;
             at += dir.size())
            text.replace(at, 5, dir);
    }
    if (text.find("{tools}") != std::string::npos) {
        const std::string tools = standinFolder();
        for (std::size_t at = 0; (at = text.find("{tools}", at)) != std::string::npos;
             at += tools.size())
            text.replace(at, 7, tools);
    }
    if (text.find("{temp}") == std::string::npos) return text;
    const std::string temp = temporaryFolder();
    for (std::size_t at = 0; (at = text.find("{temp}", at)) != std::string::npos; at += temp.size())
        text.replace(at, 6, temp);
    return text;
}

// Loads a file, named from the scenario's folder, into the current editor. The editor then has two
// names: fileName, the original, which {dir} and `print diff` go by, and savePath, the temporary
// copy.
void ScenarioRunner::sceneFile(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    EditorModel &ed = editor();
    const std::filesystem::path path = std::filesystem::path(scenarioDir()) / c.args[0].text;
    const int before = static_cast<int>(ed.lines.size());
    ed.loadBytes(readFile(path));
    noteGivenLines();
    reportReplaced(ed, before);
    ed.fileName = std::filesystem::absolute(path).string();
    // Saves go to a copy, so that a scenario never changes its own files.
    const auto copy = std::filesystem::temp_directory_path() / copyName(path.filename().string());
    // Noted at once, whether or not a save ever happens. The destructor removes the copy and
    // ignores the error if there is none.
    tempFiles_.push_back(copy);
    ed.savePath = copy.string();
}

void ScenarioRunner::sceneEol(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    eol_ = eolMark(c.args[0]);
}

void ScenarioRunner::sceneCodePage(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    const std::string page = word(c.args[0]);
    if (page != "ansi" && page != "oem")
        throw ScenarioError("expected ansi or oem, not `" + page + "`");
    editor().codePage = page == "ansi" ? CodePage::Ansi : CodePage::Oem;
}

void ScenarioRunner::sceneWindow(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    const int w = intValue(c.args[0]), h = intValue(c.args[1]);
    if (w <= 0 || h <= 0) throw ScenarioError("a window has a positive size");
    editor().windowWidth = w;
    editor().windowHeight = h;
}

void ScenarioRunner::sceneCursor(const ScenarioCommand &c)
{
    wantArgs(c, 2, 3);
    EditorModel &ed = editor();
    const int line = intValue(c.args[0]), pos = intValue(c.args[1]);
    // Only the line has an upper bound. A column beyond the end of the line is let through to the
    // code below.
    if (line < 0 || line >= static_cast<int>(ed.lines.size()) || pos < 0)
        throw ScenarioError("the cursor goes on one of the " + std::to_string(ed.lines.size()) +
                            " lines");
    if (c.args.size() == 3) {
        // The editor's own units, as FAR's Alt+F8 line:column counts them: on
        // FAR 3 UTF-16 units, so the cursor may stand inside a surrogate pair.
        if (c.args[2].quoted || c.args[2].text != "units") throw ScenarioError("`cursor LINE POS` takes only `units` after it");
        // FAR 1.7x takes the position as it is given. On FAR 3 it counts UTF-16 units, so the line
        // must be readable as UTF-8 before the place can be found, and placeCursor reports when it
        // is not.
        if (!far3()) {
            ed.setCursor(line, pos);
        } else if (!host_.far3Editor(ed).placeCursor(line, pos)) {
            throw ScenarioError("line " + std::to_string(line) + " is not UTF-8 text");
        }
        // Leaves here because the character conversion below would move a position that is already
        // in editor units.
        return;
    }
    // Columns count the line's characters, so that a file means the same on every build.
    ed.setCursor(line, byteColumn(ed.lines[line].text, pos));
}

void ScenarioRunner::sceneTopOrLeft(const ScenarioCommand &c)
{
    const std::string &n = c.name;
    wantArgs(c, 1, 1);
    const int value = intValue(c.args[0]);
    if (value < 0) throw ScenarioError("`" + n + "` is not negative");
    (n == "top" ? editor().topLine : editor().leftPos) = value;
}

void ScenarioRunner::sceneOvertype(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    editor().overtype = onOffValue(c.args[0]);
}

void ScenarioRunner::sceneLock(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    if (!far3()) throw ScenarioError("`lock` is FAR 3's locked editor: mark the file `only far3`");
    editor().locked = onOffValue(c.args[0]);
}

void ScenarioRunner::sceneSelect(const ScenarioCommand &c)
{
    wantArgs(c, 1, 5);
    EditorModel &ed = editor();
    const std::string kind = word(c.args[0]);
    if (kind == "none" && c.args.size() == 1) return ed.selectNone();
    if ((kind != "stream" && kind != "column") || c.args.size() != 5)
        throw ScenarioError("`select` takes stream or column and four numbers, or none");
    const int l1 = intValue(c.args[1]), p1 = intValue(c.args[2]);
    const int l2 = intValue(c.args[3]), p2 = intValue(c.args[4]);
    if (l1 < 0 || l1 > l2 || l2 >= static_cast<int>(ed.lines.size()) || p1 < 0 || p2 < 0)
        throw ScenarioError("the block runs down over lines of the editor");
    // A column block's edges are screen columns, as FAR keeps them.
    if (kind == "column") return ed.selectColumn(l1, p1, l2, p2);
    // Each end is converted with the text of its own line, since the same character column can lie
    // at different byte offsets in two lines.
    ed.selectStream(l1, byteColumn(ed.lines[l1].text, p1), l2, byteColumn(ed.lines[l2].text, p2));
}

void ScenarioRunner::sceneHost(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    if (word(c.args[0]) != "settext-notifies")
        throw ScenarioError("unknown host setting `" + c.args[0].text + "`");
    host_.setTextNotifies = onOffValue(c.args[1]);
}

void ScenarioRunner::answerDialog(const ScenarioCommand &c)
{
    std::vector<DialogStep> steps = c.steps;
    // What is typed may name the run's folders ({temp}, {tools}), as messages do.
    for (DialogStep &step : steps)
        if (step.kind == DialogStep::Type && step.text.find('{') != std::string::npos)
            step.text = withEditorFolder(step.text);
    // The answer and its line number go into two queues that must grow together. checkAnswers
    // matches them by length alone, so pushing to one without the other would blame the wrong
    // line. The menu and input answers follow the same rule.
    host_.dialogAnswers.push_back(std::move(steps));
    dialogLines_.push_back(c.line);
}

namespace {

// Only the bare word cancels. A quoted "cancel" is text, so an input box can still be answered
// with that word.
bool isCancel(const Token &answer) { return !answer.quoted && answer.text == "cancel"; }

}  // namespace

void ScenarioRunner::answerMenu(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    // A cancelled menu is queued as -1, and any other answer as the number given.
    host_.menuAnswers.push_back(isCancel(c.args[0]) ? -1 : intValue(c.args[0]));
    menuLines_.push_back(c.line);
}

void ScenarioRunner::answerInput(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    // An empty optional means the box was cancelled, which differs from an answer of "", where the
    // box is confirmed with no text.
    host_.inputAnswers.push_back(
        isCancel(c.args[0]) ? std::nullopt : std::optional<std::string>(stringValue(c.args[0])));
    inputLines_.push_back(c.line);
}

// Fails if a queued answer was not used. runAction calls it after each action, so an answer has to
// be taken by the next action that follows it and cannot wait for a later one.
void ScenarioRunner::checkAnswers(int actionLine)
{
    // The host took its answers from the front; what it left are the newest.
    auto settle = [](std::deque<int> &lines, std::size_t left) {
        while (lines.size() > left) lines.pop_front();
        return lines.empty() ? 0 : lines.front();
    };
    const int lines[] = {settle(menuLines_, host_.menuAnswers.size()),
                         settle(inputLines_, host_.inputAnswers.size()),
                         settle(dialogLines_, host_.dialogAnswers.size())};
    for (int line : lines)
        if (line)
            throw ScenarioError(actionLine ? "unused answer: no window took it"
                                           : "unused answer: no action followed it",
                                line);
}

void ScenarioRunner::startup()
{
    if (started_) return;
    // Set before the plugin is called, so that a start which throws is not tried again and
    // finish() still sends the exit.
    started_ = true;
    if (far3()) return startup3();
    // FAR hands over a copy on its own stack.
    const PluginStartupInfo info = host_.startupInfo(plugin_.modulePath);
    plugin_.SetStartupInfo(&info);
    // Passes redraws that the host starts on to the plugin as EE_REDRAW. It tests exited_ at each
    // call, because the host keeps this function after the plugin has had its exit and must not
    // reach it then.
    host_.far1Redraw = [this](int param) {
        if (!exited_)
            plugin_.ProcessEditorEvent(EE_REDRAW,
                                       reinterpret_cast<void *>(static_cast<std::intptr_t>(param)));
    };
}

// Starts the plugin at a chosen point instead of at the first action. It has to be called directly
// and not through runAction, which starts the plugin itself and would make the `already started`
// check fail every time.
void ScenarioRunner::actionStartup(const ScenarioCommand &c)
{
    if (exited_) throw ScenarioError("the plugin has had ExitFAR");
    wantArgs(c, 0, 0);
    if (started_) throw ScenarioError("the plugin is already started");
    startup();
}

// The frame around every action: start the plugin if needed, forget the previous action's records,
// run, then check what the action left behind. The records are cleared at the beginning and not at
// the end, so that the expect commands after the action can read them.
void ScenarioRunner::runAction(const ScenarioCommand &c,
                               void (ScenarioRunner::*run)(const ScenarioCommand &))
{
    if (exited_) throw ScenarioError("the plugin has had ExitFAR");
    startup();
    host_.clearRecords();
    // An action that sets no result leaves this empty, so that an expectation cannot read the
    // value of an earlier action.
    result_.reset();
    // Measured on the players' clock, so players_ must exist by now; run() makes it before the
    // first command. The plugin's startup is already over and does not count towards the time.
    const std::uint64_t started = players_->clockMs();
    (this->*run)(c);
    tookMs_ = players_->clockMs() - started;
    if (far3()) checkFar3Leftovers();
    checkOpenKeys();
    // Failures noted by the host are reported ahead of unused answers, and only the first is
    // shown. Its own line is used if the host knows one, otherwise the action's.
    if (!host_.failures.empty())
        throw ScenarioError(host_.failures.front(), host_.failureLine ? host_.failureLine : c.line);
    checkAnswers(c.line);
    checkStrictReading(c.line);
}

void ScenarioRunner::actionOpen(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    editor();
    PluginInfo info{};
    plugin_.GetPluginInfo(&info);
    // Refuses to open what a user could not reach: the plugin must ask for the editor with
    // PF_EDITOR and offer at least one menu string.
    if (!(info.Flags & PF_EDITOR) || info.PluginMenuStringsNumber < 1 || !info.PluginMenuStrings)
        throw ScenarioError("the plugin offers no entry in the editor's plugin menu");
    const HANDLE handle = plugin_.OpenPlugin(OPEN_EDITOR, 0);
    // The handle is kept as a signed number for the expectations, so INVALID_HANDLE_VALUE is seen
    // as -1 and a null handle as 0.
    result_ = static_cast<long long>(reinterpret_cast<std::intptr_t>(handle));
    // After any command FAR takes the text as changed, and draws.
    editor().textChanged = true;
    host_.draw(editor());
}

void ScenarioRunner::actionInput(const ScenarioCommand &c)
{
    editor();
    const INPUT_RECORD record = c.name == "key" ? keyEvent(c.args) : mouseEvent(c.args);
    result_ = plugin_.ProcessEditorInput(&record);
    // FAR draws after an event, but not while a macro plays its keys.
    if (record.EventType != KEY_EVENT_FAR && host_.currentEditor())
        host_.draw(*host_.currentEditor());
}

void ScenarioRunner::actionEvent(const ScenarioCommand &c)
{
    wantArgs(c, 1, 1);
    editor();
    const std::string kind = word(c.args[0]);
    const int event = kind == "read"     ? EE_READ
                      : kind == "save"   ? EE_SAVE
                      : kind == "redraw" ? EE_REDRAW
                                         : -1;
    if (event < 0) throw ScenarioError("expected read, save or redraw, not `" + kind + "`");
    // A drawing says whether the text changed since the last one.
    const bool changed = event == EE_REDRAW && editor().textChanged;
    // Drawing uses up the mark, so of two redraw events in a row after one change only the first
    // carries EEREDRAW_CHANGE. The read and save events leave the mark alone and pass 0.
    if (event == EE_REDRAW) editor().textChanged = false;
    result_ = plugin_.ProcessEditorEvent(
        event, reinterpret_cast<void *>(static_cast<std::intptr_t>(changed ? EEREDRAW_CHANGE : 0)));
}

void ScenarioRunner::actionClose(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    int id = c.args.empty() ? editor().id : intValue(c.args[0]);
    if (!host_.editors().count(id)) throw ScenarioError("there is no editor " + std::to_string(id));
    host_.switchTo(id);  // the closing editor is the current one while FAR tells the plugin
    // EE_CLOSE passes a pointer to the editor's id, which is why id is a plain local variable. The
    // editor is removed only after the call, so the plugin can still ask about it while it handles
    // the event.
    result_ = plugin_.ProcessEditorEvent(EE_CLOSE, &id);
    host_.closeEditor(id);
}

void ScenarioRunner::actionExit(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    plugin_.ExitFAR();
    exited_ = true;
}

void ScenarioRunner::finish()
{
    // Skipped if the plugin never started or the scenario already sent the exit, so it gets
    // ExitFAR at most once. Setting exited_ before the call also keeps redraws during the exit
    // from reaching the plugin.
    if (started_ && !exited_) {
        // FAR's own exit: every reference the plugin holds goes before the players do.
        exited_ = true;
        host_.trace = nullptr;
        if (far3())
            exit3();
        else
            plugin_.ExitFAR();
    }
    if (players_) {
        try {
            players_->shutdown();
        } catch (const std::exception &) {
            // Ending the players is best effort; the verdict is already made.
        }
        players_.reset();
    }
}

void ScenarioRunner::playerFault(const ScenarioCommand &c)
{
    if (!players_) players_ = makePlayers();
    wantArgs(c, 2, 3);
    if (word(c.args[0]) != "enumwindows")
        throw ScenarioError("unknown fault `" + c.args[0].text + "`");
    std::optional<std::string> systemText;
    if (c.args.size() == 3) systemText = stringValue(c.args[2]);
    // The call answers false where the fault cannot be produced, and the scenario then fails
    // instead of going on as if the fault were set.
    if (!players_->failNextEnumWindows(static_cast<std::uint32_t>(intValue(c.args[1])), systemText))
        throw ScenarioError(
            "`fault enumwindows` works in the native build only (mark the file `only native`)");
}

void ScenarioRunner::playerQuit(const ScenarioCommand &c)
{
    if (!players_) players_ = makePlayers();
    wantArgs(c, 1, 12);
    const std::string name = word(c.args[0]);
    wantArgs(c, 1, 1);
    players_->quit(name);
}

void ScenarioRunner::playerAdvance(const ScenarioCommand &c)
{
    if (!players_) players_ = makePlayers();
    wantArgs(c, 2, 2);
    const std::string name = word(c.args[0]);
    const std::int64_t total = timeValue(c.args[1]);
    if (total < 0) throw ScenarioError("the clock does not run backwards");
    // The player's clock and the plugin's play clock take turns, one period
    // of the plugin's clock at a time, so that a stop lands where it would.
    constexpr std::int64_t kPeriod = 100000;  // 10 ms, the play clock's period
    // Times are in units of 100 ns. Advancing 25 ms is 250000 units and takes three rounds of
    // 100000, 100000 and 50000, with the plugin's clock called after each, the short last one
    // included. A total of 0 does nothing.
    for (std::int64_t done = 0; done < total; done += kPeriod) {
        players_->advance(name, std::min(kPeriod, total - done));
        // playPeriod may be null, and before startup or after the exit only the player's clock
        // moves.
        if (started_ && !exited_ && plugin_.playPeriod) plugin_.playPeriod();
    }
}

void ScenarioRunner::playerChangeFile(const ScenarioCommand &c)
{
    if (!players_) players_ = makePlayers();
    wantArgs(c, 1, 1);
    players_->changeFile(word(c.args[0]), c.name == "nextfile");
}

// Handles both `player`, which starts a player, and `set`, which changes a running one. The loop
// only collects the options; whatever depends on the kind is checked and applied after it, so the
// options may come in any order.
void ScenarioRunner::playerCommand(const ScenarioCommand &c)
{
    if (!players_) players_ = makePlayers();
    const std::string &n = c.name;
    wantArgs(c, 1, 12);
    const std::string name = word(c.args[0]);
    auto state = [](const Token &t) {
        if (t.text == "running") return PlayerState::Running;
        if (t.text == "paused") return PlayerState::Paused;
        if (t.text == "stopped") return PlayerState::Stopped;
        throw ScenarioError("expected running, paused or stopped, not `" + t.text + "`");
    };
    PlayerOptions options;
    // The player's name is also its window title unless title= replaces it.
    options.name = options.title = name;
    std::optional<std::int64_t> position;
    std::optional<PlayerState> newState;
    // kind= and address= give the class and display name; class= and display= still win.
    std::optional<PlayerKind> kind;
    std::optional<int> addressDigits;
    std::optional<std::string> className, display;
    std::optional<PipeFault> fault;
    std::optional<GraphFault> graphFault;
    std::optional<std::string> faultWord;
    for (std::size_t i = 1; i < c.args.size(); ++i) {
        const Token &t = c.args[i];
        const bool setting = n == "set";
        if (!t.hasKey) throw ScenarioError("expected an option key=value, not `" + t.text + "`");
        if (t.key == "position") {
            position = options.position = timeValue(t);
        } else if (t.key == "state") {
            newState = options.state = state(t);
        } else if (t.key == "fault") {
            // Resolved below, once the player's kind is known: a graph's or a pipe's.
            faultWord = t.text;
        } else if (setting) {
            // The order of the branches is the rule here: position, state and fault are tested
            // above this one and are open to `set`, while everything below it is for `player`
            // alone. A new option that `set` should accept belongs above.
            throw ScenarioError("`set` changes only position, state and fault");
        } else if (t.key == "title") {
            options.title = stringValue(t);
        } else if (t.key == "class") {
            className = stringValue(t);
        } else if (t.key == "display") {
            display = stringValue(t);
        } else if (t.key == "kind") {
            // The three graph players set `kind`, but mpv sets a flag of its own and leaves `kind`
            // empty. The checks after the loop rely on this to tell the two families apart.
            if (t.text == "mpc")
                kind = PlayerKind::Classic;
            else if (t.text == "mpc-hc")
                kind = PlayerKind::Hc;
            else if (t.text == "mpc-be")
                kind = PlayerKind::Be;
            else if (t.text == "mpv")
                options.mpv = true;
            else
                throw ScenarioError("expected mpc, mpc-hc, mpc-be or mpv, not `" + t.text + "`");
        } else if (t.key == "pipe") {
            options.pipe = stringValue(t);
        } else if (t.key == "video") {
            options.video = withEditorFolder(stringValue(t));
        } else if (t.key == "workdir") {
            options.workingDirectory = scenarioPath(withEditorFolder(stringValue(t)));
        } else if (t.key == "clock" && t.text == "wall") {
            options.wallClock = true;
        } else if (t.key == "subs" && t.text == "embedded") {
            options.embeddedSubtitles = true;
        } else if (t.key == "access" && t.text == "denied") {
            options.pipeRefused = true;
        } else if (t.key == "handle" && t.text == "file") {
            options.notAPipe = true;
        } else if (t.key == "address") {
            addressDigits = intValue(t);
            if (*addressDigits != 8 && *addressDigits != 16)
                throw ScenarioError("address has 8 or 16 digits");
        } else if (t.key == "registrations") {
            options.registrations = intValue(t);
            if (options.registrations < 0) throw ScenarioError("registrations are not negative");
        } else if (t.key == "frame") {
            if (t.text == "none")
                options.frameDuration.reset();
            else
                options.frameDuration = timeValue(t);
            if (options.frameDuration && *options.frameDuration <= 0)
                throw ScenarioError("a frame lasts longer than 0");
        } else if (t.key == "rates") {
            // Splits the list at commas, so rates=1,1.5,2 gives three parts, each wrapped in a
            // token without a key because rateValue reads tokens.
            std::stringstream list(t.text);
            for (std::string part; std::getline(list, part, ',');)
                options.rates.push_back(rateValue(Token{"", part, false, false}));
        } else if (t.key == "duration") {
            options.duration = timeValue(t);
            if (options.duration <= 0) throw ScenarioError("a file lasts longer than 0");
        } else if (t.key == "end") {
            if (t.text == "pause")
                options.atEnd = StreamEnd::Pause;
            else if (t.text == "rewind")
                options.atEnd = StreamEnd::Rewind;
            else if (t.text == "loop")
                options.atEnd = StreamEnd::Loop;
            else
                throw ScenarioError("expected pause, rewind or loop, not `" + t.text + "`");
        } else if (t.key == "preview") {
            options.preview = onOffValue(t);
        } else if (t.key == "object" && t.text == "none") {
            options.object = false;
        } else if (t.key == "window" && t.text == "none") {
            options.window = false;
        } else if (t.key == "interfaces") {
            const std::string &v = t.text;
            if (v == "both")
                options.interfaces = PlayerInterfaces::Both;
            else if (v == "seeking")
                options.interfaces = PlayerInterfaces::Seeking;
            else if (v == "control")
                options.interfaces = PlayerInterfaces::Control;
            else if (v == "none")
                options.interfaces = PlayerInterfaces::None;
            else
                throw ScenarioError("expected both, seeking, control or none, not `" + v + "`");
        } else {
            // Known keys with a value that has no branch also end here, such as clock= with
            // anything but wall or window= with anything but none.
            throw ScenarioError("unknown player option `" + t.key + "=" + t.text + "`");
        }
    }
    // Remembers which names belong to mpv, because a later `set` has no kind= to go by. Starting a
    // graph player under a name mpv had before takes the name out again.
    if (n == "player") {
        if (options.mpv)
            mpvPlayers_.insert(name);
        else
            mpvPlayers_.erase(name);
    }
    if (faultWord) {
        // The same fault word can mean different things: `none` is valid for both families, but
        // clears a graph fault on one and a pipe fault on the other. A new player is judged by its
        // options, an existing one by the remembered names.
        const bool mpv = n == "player" ? options.mpv : mpvPlayers_.count(name) != 0;
        PipeFault f{};
        if (!mpv && (*faultWord == "hang" || *faultWord == "none"))
            graphFault = options.graphFault =
                *faultWord == "hang" ? GraphFault::Hang : GraphFault::None;
        else if (mpv && mpvpeer::parseFault(*faultWord, f))
            fault = options.fault = f;
        else if (mpv)
            throw ScenarioError(
                "expected none, slow, events, malformed, close, stuck, flood or silent, not `" +
                *faultWord + "`");
        else
            throw ScenarioError("a graph player's fault is none or hang, not `" + *faultWord +
                                "`");
    }
    // This branch has to come first. For `set`, options.mpv stays false even if the player is mpv,
    // so a pipe fault would otherwise run into the refusal for graph players below.
    if (n == "set") {
        // set changes only position, state and fault
    } else if (options.mpv) {
        // mpv registers no graph and owns no player window of the graph players' kind.
        if (kind || addressDigits || className || display)
            throw ScenarioError("kind=mpv takes no graph or window options");
        options.registrations = 0;
        options.window = false;
    } else if (fault || options.embeddedSubtitles || options.pipeRefused || options.notAPipe ||
               options.pipe != PlayerOptions{}.pipe) {
        throw ScenarioError("pipe=, subs=, access= and handle= are for kind=mpv");
    }
    // A video is named from the scenario's folder, as `file` names a script;
    // mpv with a working directory keeps the name as it was given it.
    if (!options.video.empty() && (!options.mpv || options.workingDirectory.empty()))
        options.video = scenarioPath(options.video);
    if (!options.mpv && !options.workingDirectory.empty())
        throw ScenarioError("workdir= is for kind=mpv");
    // Either option is enough: kind= alone assumes 8 digits, and address= alone assumes the
    // classic player. With neither, the class and display name keep the defaults of PlayerOptions.
    if (kind || addressDigits)
        applyPlayerKind(options, kind.value_or(PlayerKind::Classic), addressDigits.value_or(8));
    // Comes after applyPlayerKind, which would otherwise overwrite the class and display name
    // given in the scenario.
    if (className) options.className = *className;
    if (display) options.display = *display;
    if (n == "player") {
        players_->start(options);
    } else {
        // Passes on only what the command named. An empty position or state travels as an empty
        // optional, so that `set` with state= alone gives the player no new position.
        if (position || newState) players_->set(name, position, newState);
        if (fault) players_->setFault(name, *fault);
        if (graphFault) players_->setGraphFault(name, *graphFault);
    }
}
