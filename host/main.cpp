// cuewright-host: runs scenario files against the plugin in the emulated FAR
// and prints one verdict a file.
#include "plugin_binding.h"
#include "scenario_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Returns 2, so bad arguments can be told from failed scenarios, which exit with 1.
int usage()
{
    std::cerr << "usage: cuewright-host [--trace] [--lang FILE] [--plugin PATH] FILE...\n";
    return 2;
}

// The English language file: natively the source tree's; under Windows the one
// beside the DLL, else the one beside the runner.
std::string defaultLanguage(const std::string &pluginPath)
{
#ifdef CUEWRIGHT_DEFAULT_LNG
    (void)pluginPath;
    return CUEWRIGHT_DEFAULT_LNG;
#else
    // Opening the file is the test, so one that exists but cannot be read is passed over as well.
    auto readable = [](const std::string &path) { return std::ifstream(path).good(); };
    const std::string besidePlugin =
        (std::filesystem::path(pluginPath).parent_path() / "CuewrightEng.lng").string();
    if (readable(besidePlugin)) return besidePlugin;
    // Returned without a check; main loads the file next and reports it if that fails.
    return (std::filesystem::path(defaultPluginPath()).parent_path() / "CuewrightEng.lng").string();
#endif
}

// Why a file marked `only native` does not run here, for the skip line.
std::string skipReason(const Scenario &scenario)
{
    // A single fault command anywhere in the file is enough for the more specific reason.
    for (const ScenarioCommand &command : scenario.commands)
        if (command.name == "fault")
            return "only native: it makes a Windows call fail, which only the simulated desktop "
                   "can do";
    return "only native: marked to run in the native build alone";
}

}  // namespace

// Reads the options, tries the language file once, then runs the files in order with a freshly
// loaded plugin for each. A failing file does not stop the ones after it.
int main(int argc, char **argv)
{
    RunnerOptions options;
    std::string pluginPath;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--lang" || arg == "--plugin") {
            // Steps on to the option's value; an option that comes last has none. When an option
            // is repeated the last value wins.
            if (++i == argc) return usage();
            (arg == "--lang" ? options.languageFile : pluginPath) = argv[i];
        } else if (arg.rfind("--", 0) == 0) {
            return usage();
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) return usage();
    // Has to come before the language default, which may look beside the plugin.
    if (pluginPath.empty()) pluginPath = defaultPluginPath();
    if (options.languageFile.empty()) options.languageFile = defaultLanguage(pluginPath);
    {
        // A throwaway host, so an unreadable language file is reported once with exit code 2 and
        // not as a failure of every scenario.
        FarHost probe;
        std::string error;
        if (!probe.loadLanguage(options.languageFile, &error)) {
            std::cerr << "cuewright-host: " << error << '\n';
            return 2;
        }
    }

    int passed = 0, failed = 0, skipped = 0;
    for (const std::string &file : files) {
        Verdict verdict;
        try {
            const Scenario scenario = readScenario(file);
            if (scenario.onlyNative && !nativeBuild()) {
                verdict = {Verdict::Skipped, 0, skipReason(scenario)};
            } else {
                verdict = runWithFreshPlugin(pluginPath, [&](const PluginEntryPoints &plugin) {
                    ScenarioRunner runner(scenario, plugin, options);
                    return runner.run();
                });
            }
        } catch (const ScenarioError &e) {
            verdict = {Verdict::Failed, e.line, e.what()};
        }
        switch (verdict.kind) {
        case Verdict::Passed:
            ++passed;
            std::cout << "ok " << file << '\n';
            break;
        case Verdict::Skipped:
            ++skipped;
            std::cout << "skip " << file << " (" << verdict.text << ")\n";
            break;
        case Verdict::Failed:
            ++failed;
            std::cout << "FAIL " << file;
            if (verdict.line > 0) std::cout << ':' << verdict.line;
            std::cout << ": " << verdict.text << '\n';
            break;
        }
        // Flushed after each file, so the verdicts so far are out even if a later scenario brings
        // the process down.
        std::cout.flush();
    }
    std::cout << passed << " passed, " << failed << " failed, " << skipped << " skipped\n";
    // Skipped files do not count against the run.
    return failed == 0 ? 0 : 1;
}
