// The programs the plugin runs and the files around them: which ffprobe and
// ffmpeg it finds (`tools`), files copied to the run's temporary folder
// (`copy`), an Esc pressed while a tool runs (`console`), and what a file the
// plugin wrote holds (`expect contents`).
#include "console_keys.h"
#include "scenario_runner.h"
#include "scenario_values.h"

#include <cstdlib>
#include <fstream>
#include <random>

#if defined(_WIN32)
#  include <windows.h>
#endif

namespace {

constexpr const char *kModeVariable = "CUEWRIGHT_STANDIN";

std::optional<std::string> environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Changes the variable for the runner and what it starts, the plugin's tools
// included; nothing unsets it.
void setEnvironment(const char *name, const std::optional<std::string> &value)
{
#if defined(_WIN32)
    SetEnvironmentVariableA(name, value ? value->c_str() : nullptr);
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
#endif
}

// The folder the runner was started from: the build's, where the stand-in lies.
std::filesystem::path runnerFolder()
{
#if defined(_WIN32)
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::string(path, n < MAX_PATH ? n : 0)).parent_path();
#else
    std::error_code error;
    return std::filesystem::canonical("/proc/self/exe", error).parent_path();
#endif
}

}  // namespace

std::string ScenarioRunner::temporaryFolder()
{
    if (tempFolder_.empty()) {
        std::random_device seed;
        const auto folder = std::filesystem::temp_directory_path() /
                            ("cuewright-" + std::to_string(seed() % 1000000000u));
        std::filesystem::create_directories(folder);
        tempFolder_ = folder;
    }
    std::string text = tempFolder_.string();
    if (text.back() != '/' && text.back() != '\\')
        text += static_cast<char>(std::filesystem::path::preferred_separator);
    return text;
}

std::string ScenarioRunner::standinFolder()
{
    return ((runnerFolder() / "standin") / "").string();
}

void ScenarioRunner::restoreTools()
{
    if (!savedPath_) return;
    setEnvironment("PATH", *savedPath_);
    setEnvironment(kModeVariable, std::nullopt);
    savedPath_.reset();
}

void ScenarioRunner::sceneTools(const ScenarioCommand &c)
{
    // tools standin [MODE] | tools none
    wantArgs(c, 1, 2);
    const std::string which = word(c.args[0]);
    if (which != "standin" && which != "none")
        throw ScenarioError("expected standin or none, not `" + which + "`");
    if (which == "none") wantArgs(c, 1, 1);
    if (!savedPath_) savedPath_ = environmentValue("PATH");
    const std::filesystem::path folder =
        which == "standin" ? std::filesystem::path(standinFolder())
                           : std::filesystem::path(temporaryFolder()) / "no-tools";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    setEnvironment("PATH", folder.string());
    setEnvironment(kModeVariable,
                   c.args.size() == 2 ? std::optional<std::string>(word(c.args[1])) : std::nullopt);
}

void ScenarioRunner::sceneCopy(const ScenarioCommand &c)
{
    // copy "FROM" "TO": FROM from the scenario's folder, TO in {temp}
    wantArgs(c, 2, 2);
    const std::string to = withEditorFolder(stringValue(c.args[1]));
    if (to.rfind(temporaryFolder(), 0) != 0)
        throw ScenarioError("a copy goes into {temp}, not `" + to + "`");
    std::filesystem::copy_file(scenarioPath(stringValue(c.args[0])), to,
                               std::filesystem::copy_options::overwrite_existing);
}

void ScenarioRunner::sceneConsole(const ScenarioCommand &c)
{
    // console esc after "TEXT": one Esc waits once a box showed TEXT
    wantArgs(c, 3, 3);
    if (word(c.args[0]) != "esc" || word(c.args[1]) != "after")
        throw ScenarioError("expected `console esc after \"TEXT\"`");
    escapeAfter_ = stringValue(c.args[2]);
    consolekeys::escapeWaiting = [this] {
        if (escapeAfter_.empty()) return false;
        for (const MessageRecord &box : host_.messageBoxes)
            for (const std::string &item : box.items)
                if (item.find(escapeAfter_) != std::string::npos) {
                    escapeAfter_.clear();
                    return true;
                }
        return false;
    };
}

void ScenarioRunner::expectContents(const ScenarioCommand &c)
{
    // expect contents "PATH" "TEXT"|none
    wantArgs(c, 2, 2);
    const std::string path = withEditorFolder(stringValue(c.args[0]));
    const bool none = !c.args[1].quoted && c.args[1].text == "none";
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (none) {
        if (exists) expected("no file " + path, "one");
        return;
    }
    if (!exists) expected("a file " + path, "none");
    const std::string bytes = readFile(path);
    const std::string wanted = stringValue(c.args[1]);
    if (bytes != wanted) expected(quoteText(wanted), quoteText(bytes));
}
